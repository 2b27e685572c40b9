#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include <boost/container/small_vector.hpp>

namespace driftline {

// Both tests are defined here so that a layer's scan of its transitions, made every frame, inlines them.

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    int parameter = 0;
    Test test = Test::NotEqual;
    float operand = 0;

    bool Holds(std::span<const float> parameters) const {
        const float value = parameters[parameter];
        switch (test) {
            case Test::Equal: return value == operand;
            case Test::NotEqual: return value != operand;
            case Test::Less: return value < operand;
            case Test::LessOrEqual: return value <= operand;
            case Test::Greater: return value > operand;
            case Test::GreaterOrEqual: return value >= operand;
        }
        return false;
    }
};

/// Held in the transition itself, as nearly all have three or fewer: a layer tests every transition out of its state
/// each frame, and a list of its own would cost a read from elsewhere in memory for each.
using AnimatorConditions = boost::container::small_vector<AnimatorCondition, 3>;

struct AnimatorTransition {
    int target = 0;  ///< Index among the layer's states.
    AnimatorConditions conditions;
    std::optional<float> exitTime;  ///< Normalized time that the state being left must have reached.
    float fade = 0;                 ///< Seconds.
    float offset = 0;               ///< Normalized time at which the target starts.
    bool mayReenter = false;        ///< Lets an any-state transition restart the state that is playing.

    bool IsDue(std::span<const float> parameters, float normalizedTime) const {
        if (exitTime && normalizedTime < *exitTime) return false;
        return std::ranges::all_of(conditions, [&](const AnimatorCondition& each) { return each.Holds(parameters); });
    }
};

}  // namespace driftline
