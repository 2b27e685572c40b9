/*
 * Blends one layer at a time: AddSample gathers weighted values in the slots, and CommitLayer
 * turns the sums into values and clears them for the next layer.
 */
#include "engine/animation/AnimationPose.h"

#include <glm/geometric.hpp>

namespace driftline {
namespace {

// Weights that should sum to 1 miss it by rounding, which must not let the value underneath show through.
constexpr float kFullWeight = 0.9999f;

}  // namespace

AnimationPose::AnimationPose(std::span<const AnimatedProperty> properties) {
    for (const AnimatedProperty& property : properties) slots_.push_back({.isQuaternion = property.IsQuaternion()});
}

void AnimationPose::AddSample(const AnimationClip& clip, std::span<const int> slots, float time, float weight) {
    auto slot = slots.begin();
    for (const TrackGroup& group : clip.groups) {
        const TrackGroup::Cursor cursor = group.Seek(time);
        const std::span<const Vector4> from = group.ValuesAt(cursor.from), to = group.ValuesAt(cursor.to);
        for (std::size_t track = 0; track < from.size(); ++track) {
            slots_[*slot++].Add(from[track] + (to[track] - from[track]) * cursor.share, weight);
        }
    }
}

void AnimationPose::CommitLayer() {
    for (Slot& slot : slots_) {
        // No sample touched it, so the value from the layers below stays.
        if (slot.weight == 0) continue;
        // At weight 0.25 the old value joins with 0.75, through Add so that a quaternion's sign is
        // matched.
        if (slot.weight < kFullWeight) slot.Add(slot.value, 1 - slot.weight);
        // A weighted sum of differing unit quaternions loses length, so it is normalized; other
        // values divide out what the weight misses 1 by.
        slot.value = slot.isQuaternion ? glm::normalize(slot.sum) : slot.sum / slot.weight;
        slot.sum = Vector4(0);
        slot.weight = 0;
    }
}

}  // namespace driftline
