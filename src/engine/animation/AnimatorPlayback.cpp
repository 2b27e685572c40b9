#include "engine/animation/AnimatorPlayback.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

AnimatorPlayback::AnimatorPlayback(AssetRef<AnimatorController> controller, SceneObject& root)
    : controller_(std::move(controller)), root_(root), pose_(controller_->properties) {
    Restart();
}

void AnimatorPlayback::Restart() {
    parameters.assign(controller_->parameters.size(), 0);
    layers.clear();
    for (const AnimatorLayer& layer : controller_->layers) layers.emplace_back(layer);
}

void AnimatorPlayback::TakeTransitions() {
    std::vector<int> spent;  // Only once every layer has had its chance at them.
    for (LayerPlayer& layer : layers) {
        const AnimatorTransition* taken = layer.TakeTransition(parameters);
        if (!taken) continue;
        for (const AnimatorCondition& condition : taken->conditions) {
            const AnimatorParameter::Type type = controller_->parameters[condition.parameter].type;
            if (type == AnimatorParameter::Type::Trigger) spent.push_back(condition.parameter);
        }
    }
    for (int trigger : spent) parameters[trigger] = 0;
}

void AnimatorPlayback::Play(float seconds) {
    std::vector<const AnimationEvent*> events;
    for (LayerPlayer& layer : layers) layer.Advance(parameters, seconds, events);
    WritePose();
    for (const AnimationEvent* event : events) {
        if (!root_) return;
        if (SceneObject* target = root_->Find(event->target)) {
            CallOperation(*target, event->operation);
        } else {
            Log::Error("The animator on {} finds no \"{}\"", root_->Path(), event->target);
        }
    }
}

void AnimatorPlayback::WritePose() {
    if (bindings_.empty()) {
        for (const AnimatedProperty& property : controller_->properties) bindings_.emplace_back(*root_, property);
    }
    for (std::size_t slot = 0; slot < bindings_.size(); ++slot) pose_[slot] = bindings_[slot].RestValue();
    for (const LayerPlayer& layer : layers) layer.Sample(parameters, pose_);
    for (std::size_t slot = 0; slot < bindings_.size(); ++slot) bindings_[slot].Write(pose_[slot]);
}

void AnimatorPlayback::RestoreScene() const {
    for (const PropertyBinding& binding : bindings_) binding.Write(binding.RestValue());
}

}  // namespace driftline
