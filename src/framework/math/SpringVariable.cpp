/*
 * Moves a value towards its target on each Update, which also runs down the target lock; without
 * updates a lock never expires.
 */
#include "framework/math/SpringVariable.h"

#include <algorithm>

namespace driftline {

SpringVariable::SpringVariable(std::string var, float initialValue, float speedUp, float speedDown)
    : varName(std::move(var)), value(initialValue), rateUp(speedUp), rateDown(speedDown), target_(initialValue) {}

void SpringVariable::SetTargetValue(float target) {
    // A target refused here is dropped, not kept for when the lock ends.
    if (lockTargetTime_ <= 0) target_ = target;
}

void SpringVariable::LockTarget(float time) {
    lockTargetTime_ = std::max(lockTargetTime_, time);
}

void SpringVariable::Update(float tElapse) {
    lockTargetTime_ = std::max(0.0f, lockTargetTime_ - tElapse);
    const float stride = mode == Mode::Feedback ? std::abs(target_ - value) : tElapse;
    if (value < target_) {
        // The limit prevents overshoot. In Feedback mode a gap of 10 at rate 0.1 moves by 1.
        value = std::min(value + stride * rateUp, target_);
    } else if (value > target_) {
        value = std::max(value - stride * rateDown, target_);
    }
}

}  // namespace driftline
