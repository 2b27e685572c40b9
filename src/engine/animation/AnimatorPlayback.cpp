/*
 * Runs a controller's layers against a scene tree, keeping the parameters that their transitions
 * and blends read. Play moves the clocks first, then either repeats the last pose or samples a new
 * one, and calls the passed events last. PoseStands and IsSettled compare the present parameters
 * and layer stillness with those noted at the last still pose, which is what lets sampling be
 * skipped. Bindings and pose slots share the order of the controller's properties.
 */
#include "engine/animation/AnimatorPlayback.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

// Members initialize in declaration order, so controller_ already holds the moved reference when
// pose_ reads its properties.
AnimatorPlayback::AnimatorPlayback(AssetRef<AnimatorController> controller, SceneObject& root)
    : controller_(std::move(controller)), root_(root), pose_(controller_->properties) {
    Restart();
}

void AnimatorPlayback::Restart() {
    parameters.assign(controller_->parameters.size(), 0);
    layers.clear();
    for (const AnimatorLayer& layer : controller_->layers) layers.emplace_back(layer);
    // Forces the next Play to sample afresh. bindings_ stays as it is, so the rest values outlive
    // a restart.
    posedStill_ = false;
    posedLayers_.assign(layers.size(), {});
}

bool AnimatorPlayback::TakeTransitions() {
    std::vector<int> spent;  // Only once every layer has had its chance at them.
    bool tookAny = false;
    for (LayerPlayer& layer : layers) {
        const AnimatorTransition* taken = layer.TakeTransition(parameters);
        if (!taken) continue;
        tookAny = true;
        for (const AnimatorCondition& condition : taken->conditions) {
            const AnimatorParameter::Type type = controller_->parameters[condition.parameter].type;
            if (type == AnimatorParameter::Type::Trigger) spent.push_back(condition.parameter);
        }
    }
    // Two layers that wait on the same trigger can thus both leave on it in one call.
    for (int trigger : spent) parameters[trigger] = 0;
    return tookAny;
}

void AnimatorPlayback::Play(float seconds) {
    const std::vector<const AnimationEvent*> events = Advance(seconds);
    PoseStands() ? WriteLastPose() : WritePose();
    for (const AnimationEvent* event : events) {
        // An operation may destroy the tree, so the root is tested again before each event.
        if (!root_) return;
        if (SceneObject* target = root_->Find(event->target)) {
            CallOperation(*target, event->operation);
        } else {
            Log::Error("The animator on {} finds no \"{}\"", root_->Path(), event->target);
        }
    }
}

std::vector<const AnimationEvent*> AnimatorPlayback::Advance(float seconds) {
    std::vector<const AnimationEvent*> events;
    for (LayerPlayer& layer : layers) layer.Advance(parameters, seconds, events);
    return events;
}

bool AnimatorPlayback::IsSettled() const {
    if (!posedStill_ || parameters != posedParameters_) return false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].IsSettled(parameters) || layers[i].Still() != posedLayers_[i]) return false;
    }
    return true;
}

bool AnimatorPlayback::PoseStands() {
    bool stands = posedStill_ && parameters == posedParameters_;
    posedStill_ = true;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::optional<LayerPlayer::Stillness> still = layers[i].Still();
        // One fading layer is enough to make the whole pose unrepeatable, and clearing the flag
        // makes the next call fail too.
        if (!still) return posedStill_ = false;
        stands = stands && *still == posedLayers_[i];
        posedLayers_[i] = *still;
    }
    if (!stands) posedParameters_ = parameters;
    return stands;
}

void AnimatorPlayback::WritePose() {
    if (bindings_.empty()) {
        for (const AnimatedProperty& property : controller_->properties) bindings_.emplace_back(*root_, property);
    }
    // Starting from rest lets a property that no playing state keys fall back instead of keeping
    // its last animated value.
    for (std::size_t slot = 0; slot < bindings_.size(); ++slot) pose_[slot] = bindings_[slot].RestValue();
    for (const LayerPlayer& layer : layers) layer.Sample(parameters, pose_);
    WriteLastPose();
}

void AnimatorPlayback::WriteLastPose() const {
    for (std::size_t slot = 0; slot < bindings_.size(); ++slot) bindings_[slot].Write(pose_[slot]);
}

void AnimatorPlayback::RestoreScene() const {
    for (const PropertyBinding& binding : bindings_) binding.Write(binding.RestValue());
}

}  // namespace driftline
