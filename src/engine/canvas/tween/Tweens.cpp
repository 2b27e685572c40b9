/*
 * Runs changes of a value over time. Each factory wraps its change in a function of eased progress
 * and hands it to one shared player, which advances the tweens in the Tween phase and drops those
 * that are over or have lost their owner. The returned handle shares the tween with the player, so
 * fields set on it count from the next advance.
 */
#include "engine/canvas/tween/Tweens.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace driftline {
namespace {

class TweenPlayer : public EngineService {
public:
    TweenHandle Start(Component& owner, float duration, std::function<void(float)> apply) {
        return tweens_.emplace_back(std::make_shared<Tween>(Tween{&owner, duration, std::move(apply)}));
    }

    // Tweens started by a callback are not in the copy, so they first advance in the next Tween
    // phase. One killed earlier in the same pass is skipped by `Advance`.
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Tween) return;
        // A copy, since callbacks start other tweens.
        for (const TweenHandle& tween : std::vector(tweens_)) Advance(*tween);
        std::erase_if(tweens_, [](const TweenHandle& tween) { return tween->isOver || !tween->owner; });
    }

private:
    static void Advance(Tween& tween) {
        if (tween.isOver || !tween.owner) return;
        tween.elapsed += tween.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        const float running = tween.elapsed - tween.delay;
        if (running < 0) return;
        // A duration of 0 completes as soon as the delay is over, so the division below never sees
        // it.
        const bool completes = running >= tween.duration;
        tween.isOver = completes;
        tween.apply(tween.ease(completes ? 1 : running / tween.duration));
        if (tween.onUpdate) tween.onUpdate();
        if (completes && tween.onComplete) tween.onComplete();
    }

    std::vector<TweenHandle> tweens_;
};

}  // namespace

float Ease::OutQuad(float t) {
    return t * (2 - t);
}

float Ease::OutCubic(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

float Ease::OutExpo(float t) {
    // The curve itself only reaches 1 - 2^-10, about 0.999, at the end; the first branch makes it
    // land on 1.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

TweenHandle Tweens::Float(Component& owner, float from, float to, float duration, std::function<void(float)> setValue) {
    return Service<TweenPlayer>().Start(owner, duration, [=](float t) { setValue(std::lerp(from, to, t)); });
}

TweenHandle Tweens::SizeDelta(RectTransform& rectangle, Vector2 to, float duration) {
    // Capturing the rectangle by reference relies on it being the owner too: `Advance` doesn't
    // call `apply` once the owner is gone.
    return Service<TweenPlayer>().Start(rectangle, duration, [&rectangle, from = rectangle.sizeDelta, to](float t) {
        rectangle.sizeDelta = glm::mix(from, to, t);
    });
}

TweenHandle Tweens::PunchScale(Component& owner, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Service<TweenPlayer>().Start(owner, duration, [=, &owner, rest = owner.Object().LocalScale()](float t) {
        // `vibrato` counts half swings, and the fading factor is 0 at t = 1, which restores
        // `rest`. With vibrato 2 and elasticity 0.5, t = 0.25 adds 0.94 of the punch and t = 0.75
        // takes away 0.22.
        const float swing = std::sin(t * vibrato * std::numbers::pi_v<float>) * (1 - t * t);
        owner.Object().SetLocalScale(rest + punch * (swing > 0 ? swing : swing * elasticity));
    });
}

}  // namespace driftline
