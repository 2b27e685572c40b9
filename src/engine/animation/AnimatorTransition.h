#pragma once

#include <optional>
#include <span>
#include <vector>

namespace driftline {

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    int parameter = 0;
    Test test = Test::NotEqual;
    float operand = 0;

    bool Holds(std::span<const float> parameters) const;
};

struct AnimatorTransition {
    int target = 0;  ///< Index among the layer's states.
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  ///< Normalized time that the state being left must have reached.
    float fade = 0;                 ///< Seconds.
    float offset = 0;               ///< Normalized time at which the target starts.
    bool mayReenter = false;        ///< Lets an any-state transition restart the state that is playing.

    bool IsDue(std::span<const float> parameters, float normalizedTime) const;
};

}  // namespace driftline
