/*
 * Resolves a motion to weighted clips through ForEachLeaf, which Length and Sample share, so both
 * see the same blend.
 */
#include "engine/animation/Motion.h"

#include <algorithm>

#include "engine/animation/AnimationPose.h"

namespace driftline {
namespace {

/// Calls `visit(leaf, weight)` for each clip that has a say.
void ForEachLeaf(const Motion& motion, std::span<const float> parameters, float weight, const auto& visit) {
    if (weight <= 0) return;
    if (motion.clip) return visit(motion, weight);

    const float value = parameters[motion.parameter];
    // Finds the first child above the value. With thresholds 0, 2 and 6 and a value of 3, the
    // children at 2 and 6 get 0.75 and 0.25. Outside the range the end child plays alone.
    const auto above = std::ranges::upper_bound(motion.children, value, {}, &Motion::threshold);
    if (above == motion.children.begin()) return ForEachLeaf(*above, parameters, weight, visit);
    const Motion& below = above[-1];
    if (above == motion.children.end()) return ForEachLeaf(below, parameters, weight, visit);

    // The divisor is positive even with duplicate thresholds, as `above` exceeds the value and
    // `below` does not.
    const float share = (value - below.threshold) / (above->threshold - below.threshold);
    ForEachLeaf(below, parameters, weight * (1 - share), visit);
    ForEachLeaf(*above, parameters, weight * share, visit);
}

}  // namespace

float Motion::Length(std::span<const float> parameters) const {
    float length = 0;
    ForEachLeaf(*this, parameters, 1, [&](const Motion& leaf, float share) { length += leaf.clip->length * share; });
    return length;
}

bool Motion::IsConstant() const {
    if (clip) return std::ranges::all_of(clip->groups, [](const TrackGroup& group) { return group.keys.size() == 1; });
    // Parameters may still change the mix, so callers must compare those themselves.
    return std::ranges::all_of(children, &Motion::IsConstant);
}

void Motion::Sample(std::span<const float> parameters, float phase, float weight, AnimationPose& pose) const {
    ForEachLeaf(*this, parameters, weight, [&](const Motion& leaf, float share) {
        // Each clip is read at the same fraction of its own length: phase 0.5 is 0.5 seconds into
        // a clip of 1 second and 1 second into one of 2.
        pose.AddSample(*leaf.clip, leaf.slots, phase * leaf.clip->length, share);
    });
}

}  // namespace driftline
