#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/QKTouch.h"

namespace driftline {

class Camera;

/// Tracks the fingers that the UI hasn't taken, and tells taps, holds, drags and swipes apart.
class QKTouchInputManager : public Component {
public:
    using TouchType = driftline::TouchType;
    using TouchEvent = Event<QKTouch&, TouchType>;

    static QKTouchInputManager* Instance() { return instance_; }

    void OnCreate() override;
    void OnFrame() override;

    bool IsInputEnabled() const { return isInputEnabled; }
    /// Flips the switch when given no value.
    void ToggleInput(std::optional<bool> active = {}) { isInputEnabled = active.value_or(!isInputEnabled); }
    /// With no finger given, whether any tracked one is a tap.
    bool IsTap(const QKTouch* t = nullptr) const;

    /// Where the camera's ray through a pixel meets the plane at world `z`.
    static Vector3 GetWorldPositionOnPlane(Vector3 screenPosition, float z, const Camera& cam);
    /// The objects whose colliders lie under the first tracked finger.
    std::vector<SceneObject*> GetObjectsUnderTouch(const Camera& cam) const;
    template <class T>
    std::vector<T*> GetObjectsUnderTouch(const Camera& cam) const {
        std::vector<T*> found;
        for (const SceneObject* object : GetObjectsUnderTouch(cam)) {
            if (T* component = object->GetComponent<T>()) found.push_back(component);
        }
        return found;
    }

    bool isInputEnabled = true;
    float timeForQuickTap = 0.4f;
    /// Seconds of stillness that make a hold.
    float timeToSelect = 0.15f;
    /// Pixels.
    float swipeSensitivity = 175;
    float swipeDetectionTimeLimit = 0.5f;
    bool useTouchesConsumedByUISystem = false;
    REFLECT(QKTouchInputManager, isInputEnabled, timeForQuickTap, timeToSelect, swipeSensitivity,
            swipeDetectionTimeLimit, useTouchesConsumedByUISystem)

    /// In the order they went down. A lifted finger stays until the next frame; a Ref to it is absent after that.
    std::vector<std::unique_ptr<QKTouch>> touches;
    TouchEvent OnTouchBegan;
    /// Every frame for every tracked finger, moving or not.
    TouchEvent OnTouchMoved;
    TouchEvent OnTouchEnded;

private:
    struct TouchTimer {
        int touchID;
        float startTime;
    };

    void UpdateInputTouches();
    void CancelLostTouches(const std::vector<Touch>& reported);
    void HoldBackUITouches(std::vector<Touch>& reported);
    QKTouch* FindTracked(int fingerId) const;
    void Begin(const Touch& touch);
    void Move(QKTouch& t, const Touch& touch);
    void End(QKTouch& t, const Touch& touch);

    static inline Ref<QKTouchInputManager> instance_;
    std::vector<TouchTimer> touchesUsedByUI_;
};

}  // namespace driftline
