#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace driftline {

class Component;
class RectTransform;

namespace Ease {

float OutQuad(float t);
float OutCubic(float t);
float OutExpo(float t);

}  // namespace Ease

/// A change over time. It goes on while its owner is inactive and dies with it. Set the fields straight after starting
/// it: `Tweens::Float(...)->ease = Ease::OutExpo`.
struct Tween {
    Ref<Component> owner;
    float duration = 0;
    std::function<void(float)> apply;  ///< Takes the eased progress, 0 to 1.
    std::function<float(float)> ease = Ease::OutQuad;
    float delay = 0;
    bool unscaledTime = false;
    std::function<void()> onUpdate{};
    std::function<void()> onComplete{};
    float elapsed = 0;
    bool isOver = false;

    /// Stops it where it is, without `onComplete`.
    void Kill() { isOver = true; }
};

using TweenHandle = std::shared_ptr<Tween>;

namespace Tweens {

TweenHandle Float(Component& owner, float from, float to, float duration, std::function<void(float)> setValue);
TweenHandle SizeDelta(RectTransform& rectangle, Vector2 to, float duration);
/// Swells the object by `punch` and lets it swing back to its present scale. `elasticity` is how far the swings go
/// below that scale, 0 to 1.
TweenHandle PunchScale(Component& owner, Vector3 punch, float duration, int vibrato, float elasticity);

}  // namespace Tweens

}  // namespace driftline
