#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace driftline {

class AnimationPose;

/// What a state plays: one clip, or a blend tree that mixes its children along a float parameter.
struct Motion {
    std::shared_ptr<const AnimationClip> clip;  ///< Absent in a blend tree.
    std::vector<int> slots;  ///< For each track of `clip`, its place among the controller's properties.

    int parameter = 0;             ///< Chooses among `children`.
    std::vector<Motion> children;  ///< In ascending `threshold`.
    float threshold = 0;           ///< The value of the parent's parameter at which this plays alone.

    /// Seconds; the children of a blend run in step, over the weighted mean of their lengths.
    float Length(std::span<const float> parameters) const;
    /// Whether every clip that it may play has one key a track, so that its pose is the same at every moment.
    bool IsConstant() const;
    /// `phase` runs from 0 to 1 over the motion.
    void Sample(std::span<const float> parameters, float phase, float weight, AnimationPose& pose) const;
};

}  // namespace driftline
