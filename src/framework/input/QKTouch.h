#pragma once

#include <vector>

#include "engine/core/Reflect.h"
#include "engine/platform/Input.h"

namespace driftline {

enum class TouchType { NONE, TAP, HOLD, DRAG, SWIPE };
REFLECT_ENUM(TouchType, NONE, TAP, HOLD, DRAG, SWIPE)

/// A finger, tracked from the frame it goes down to the frame it lifts. Distances are in pixels, times in seconds
/// of the real-time clock.
class QKTouch : public Referable {
public:
    explicit QKTouch(const Touch& t) : touch(t) {}

    int Id() const { return touch.fingerId; }
    void SetId(int id) { touch.fingerId = id; }
    TouchPhase Phase() const { return touch.phase; }
    Vector2 Position() const { return touch.position; }
    Vector2 DeltaPosition() const { return touch.deltaPosition; }
    /// The sum of the squared lengths of all its moves.
    float TotalAccumulatedTouchMovementDelta() const {
        float total = 0;
        for (Vector2 delta : touchDeltas) total += LengthSquared(delta);
        return total;
    }

    Touch touch;
    /// Set on its last frame.
    bool lastUpdateForSelection = false;
    std::vector<Vector2> touchDeltas;
    /// How far it moved while it could still have been a tap.
    float accumulatedSelectionTouchDeltaAtStart = 0;
    /// In scaled time.
    float timeSinceTouchHasNoDeltaMovement = 0;
    /// The mean move when a swipe was last detected, and its direction.
    Vector2 topDeltaMovement;
    Vector2 topDeltaMovementClampedForInput;
    /// The mean move so far, and its direction.
    Vector2 historyDeltaMovement;
    Vector2 historyDeltaMovementClampedForInput;
    float touchStartTime = 0;
    float touchEndTime = 0;
    bool swipeDetected = false;
    TouchType touchType = TouchType::NONE;
};

}  // namespace driftline
