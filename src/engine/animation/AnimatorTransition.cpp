/*
 * Decides whether a transition may start, from the parameters and the time reached in the state
 * being left.
 */
#include "engine/animation/AnimatorTransition.h"

#include <algorithm>

namespace driftline {

bool AnimatorCondition::Holds(std::span<const float> parameters) const {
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

bool AnimatorTransition::IsDue(std::span<const float> parameters, float normalizedTime) const {
    // The exit time is a gate, not a trigger: the conditions must hold as well. With no conditions
    // all_of is true, so the transition is due as soon as the gate opens.
    if (exitTime && normalizedTime < *exitTime) return false;
    return std::ranges::all_of(conditions, [&](const AnimatorCondition& each) { return each.Holds(parameters); });
}

}  // namespace driftline
