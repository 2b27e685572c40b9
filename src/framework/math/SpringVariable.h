#pragma once

#include <string>

namespace driftline {

/// A value that follows its target instead of jumping to it, named after the animator parameter that it feeds.
class SpringVariable {
public:
    enum class Mode {
        Feedback,  ///< Each update closes the rate's share of the gap, whatever time has passed.
        Linear,    ///< The rates are units per second.
    };

    SpringVariable() = default;
    SpringVariable(std::string var, float initialValue, float speedUp = 0.1f, float speedDown = 0.1f);

    float TargetValue() const { return target_; }
    /// Ignored while the target is locked.
    void SetTargetValue(float target);
    void SetRate(float rate) { rateUp = rateDown = rate; }
    /// Jumps there, locked or not.
    void Set(float val) { value = target_ = val; }
    /// Extends the lock, never shortens it.
    void LockTarget(float time);
    void Update(float tElapse);

    Mode mode = Mode::Feedback;
    std::string varName;
    float value = 0;
    float rateUp = 0.1f;
    float rateDown = 0.1f;

private:
    float target_ = 0;
    float lockTargetTime_ = 0;
};

}  // namespace driftline
