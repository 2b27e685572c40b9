/*
 * Updates the enabled animators once per Animation phase and lets those whose pose has settled
 * sleep. A sleeping one notes frame lengths and writes its last pose again; Wake replays those
 * frames before state information is read or a parameter, layer weight or controller changes. The
 * playback is built on first use through Bound and dropped by Rebind.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimatorPlayback.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

/// A settled animator catches up after this many frames at most, which bounds what it notes.
constexpr std::size_t kMostSleptFrames = 120;

// Animators join in OnEnable and are swept out at the start of a phase, so disabling one does not
// shift the indices of a running loop.
class AnimatorClock : public EngineService {
public:
    std::vector<Ref<Animator>> animators;

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) return;
        std::erase_if(animators, [](const Animator* animator) { return !animator || !animator->IsActiveAndEnabled(); });
        // By index: one that another activates joins the list, and is posed before it is first drawn.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            Animator* animator = animators[i];
            // An animator updated earlier in this pass may have disabled or destroyed this one.
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            animator->Update(animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        }
    }
};

}  // namespace

void Animator::OnEnable() {
    std::vector<Ref<Animator>>& animators = Service<AnimatorClock>().animators;
    // One disabled and enabled again between two phases is still listed, and a second entry would
    // advance it twice a frame.
    if (std::ranges::find(animators, this, &Ref<Animator>::Get) == animators.end()) animators.emplace_back(this);
}

void Animator::OnDisable() {
    Wake();
    // Disabling the component alone keeps the states; they restart when the object is inactive.
    if (playback_ && !Object().IsActive()) playback_->Restart();
}

void Animator::SetController(AssetRef<AnimatorController> other) {
    if (other == controller) return;
    controller = std::move(other);
    Rebind();
}

void Animator::Rebind() {
    // Comes first, as Wake uses `playback_` without a null check and relies on a sleeping animator
    // having one.
    Wake();
    if (const auto old = std::exchange(playback_, nullptr)) old->RestoreScene();
}

AnimatorPlayback* Animator::Playback() const {
    Wake();
    return Bound();
}

AnimatorPlayback* Animator::Bound() const {
    if (!playback_ && controller) playback_ = std::make_shared<AnimatorPlayback>(controller, Object());
    return playback_.get();
}

void Animator::Wake() const {
    // The flag is cleared before the replay, so a call that comes back here from Advance does not
    // replay again.
    if (!std::exchange(asleep_, false)) return;
    // Uses the speed it fell asleep with, since `speed` may have changed in the meantime.
    for (const float seconds : slept_) playback_->Advance(seconds * asleepSpeed_);
    slept_.clear();
}

void Animator::Update(float seconds) {
    // A changed speed or 120 noted frames fall through to Playback, which wakes it.
    if (asleep_ && speed == asleepSpeed_ && slept_.size() < kMostSleptFrames) {
        slept_.push_back(seconds);
        return playback_->WriteLastPose();
    }
    if (!Playback()) return;
    const std::shared_ptr<AnimatorPlayback> playback = playback_;  // An event may rebind or destroy this animator.
    const bool tookTransition = speed != 0 && playback->TakeTransitions();
    playback->Play(seconds * speed);
    // Sleep needs a frame without a transition and a settled playback that is still the current
    // one.
    if (playback_ != playback || tookTransition || !playback->IsSettled()) return;
    asleep_ = true;
    asleepSpeed_ = speed;
}

float* Animator::FindParameter(NameHash name, Type type) const {
    AnimatorPlayback* playback = Bound();
    // The playback's values run parallel to the controller's parameters, so one index serves both.
    for (std::size_t i = 0; playback && i < playback->parameters.size(); ++i) {
        const AnimatorParameter& parameter = controller->parameters[i];
        if (parameter.name == name && parameter.type == type) return &playback->parameters[i];
    }
    return nullptr;
}

void Animator::Set(NameHash name, Type type, float value) {
    float* parameter = FindParameter(name, type);
    // Setting the value it already has does not wake it, so a call repeated each frame lets it
    // sleep.
    if (!parameter || !std::isfinite(value) || *parameter == value) return;
    // Before the write, so that the slept frames play under the old value.
    Wake();
    *parameter = value;
}

float Animator::Get(NameHash name, Type type) const {
    const float* parameter = FindParameter(name, type);
    return parameter ? *parameter : 0;
}

LayerPlayer* Animator::FindLayer(int layer) const {
    AnimatorPlayback* playback = Bound();
    return playback && layer >= 0 && layer < std::ssize(playback->layers) ? &playback->layers[layer] : nullptr;
}

void Animator::Play(NameHash state, int layer, float normalizedTime) {
    Wake();
    if (LayerPlayer* player = FindLayer(layer)) player->Play(state, normalizedTime);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    Wake();
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->CurrentState(playback_->parameters) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(int layer) const {
    Wake();
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->NextState(playback_->parameters) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player && player->IsInTransition();
}

int Animator::LayerIndex(NameHash name) const {
    for (int i = 0; controller && i < std::ssize(controller->layers); ++i) {
        if (controller->layers[i].name == name) return i;
    }
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerPlayer* player = FindLayer(layer);
    const float clamped = Clamp01(weight);
    if (!player || player->weight == clamped) return;
    // As in Set, the noted frames play with the old weight.
    Wake();
    player->weight = clamped;
}

REGISTER_COMPONENT(Animator)

}  // namespace driftline
