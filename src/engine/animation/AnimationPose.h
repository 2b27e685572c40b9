#pragma once

#include <span>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/AnimationClip.h"

namespace driftline {

/// A value for each property of a controller, built up one layer at a time from weighted samples.
class AnimationPose {
public:
    /// Every value starts at zero.
    explicit AnimationPose(std::span<const AnimatedProperty> properties = {});

    Vector4& operator[](std::size_t slot) { return slots_[slot].value; }
    Vector4 operator[](std::size_t slot) const { return slots_[slot].value; }

    /// `slots` gives the place of each of the clip's tracks, in order.
    void AddSample(const AnimationClip& clip, std::span<const int> slots, float time, float weight);
    /// Lays the samples over the values. Where their weights sum to less than 1, the old value makes up the rest.
    void CommitLayer();

private:
    struct Slot {
        Vector4 value{0};
        Vector4 sum{0};
        float weight = 0;
        bool isQuaternion = false;

        /// Inline, as it runs for every track of every clip sampled.
        void Add(Vector4 sample, float share) {
            const bool longWayRound = isQuaternion && glm::dot(sum, sample) < 0;
            sum += sample * (longWayRound ? -share : share);
            weight += share;
        }
    };

    std::vector<Slot> slots_;
};

}  // namespace driftline
