#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// What a camera shows: where it is, where it looks and how widely.
struct Shot {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

/// A view that a real camera can take: it follows one object and looks at another. The CameraBrain shows the enabled
/// one with the highest priority. Without a target it keeps its own object's position or rotation.
class VirtualCamera : public Component {
public:
    /// A target that moves farther than this in one frame was put there, and is not chased.
    static constexpr float kJumpDistance = 5;

    int priority = 0;
    float fieldOfView = 60;
    float blendTime = 0.5f;  ///< Seconds that the real camera takes to come here; 0 cuts.

    // Offsets are in world axes. A damping is the lag, in seconds, along each axis.
    Ref<SceneObject> follow;
    Vector3 followOffset{0};
    Vector3 followDamping{0};
    Ref<SceneObject> lookAt;
    Vector3 lookAtOffset{0};
    Vector3 lookAtDamping{0};

    /// Moves on by `seconds`.
    Shot Advance(float seconds);
    /// Whether the last advance found a target somewhere else entirely, and so did not lag.
    bool HasJumped() const { return followed_.jumped || lookedAt_.jumped; }

    void OnEnable() override;
    void OnDisable() override;

    REFLECT(VirtualCamera, priority, fieldOfView, blendTime, follow, followOffset, followDamping, lookAt, lookAtOffset,
            lookAtDamping)

private:
    /// A point that lags behind a target.
    struct Tracker {
        Vector3 Track(Vector3 target, Vector3 damping, float seconds);

        std::optional<Vector3> lastTarget;
        Vector3 point{0};
        bool jumped = false;
    };

    Tracker followed_, lookedAt_;
};

}  // namespace driftline
