#pragma once

#include <string>
#include <vector>

#include "engine/canvas/TextLabel.h"
#include "engine/core/Callback.h"
#include "engine/math/KeyframeCurve.h"
#include "engine/scene/Sequence.h"

namespace driftline {

/// Counts the label on its object from one number to another while each digit bobs on its own schedule.
class AnimatedCounterLabel : public Component {
public:
    Ref<TextLabel> text;
    float duration = 0.7f;
    float eachLoopMinDuration = 0.5f;  ///< Seconds that one roll of a digit takes.
    float upMultiplier = 5;
    KeyframeCurve yCurve;            ///< A digit's height over one roll, for times 0 to 1.
    bool simulateMonoSpace = false;  ///< Every digit stands where a "5" would.
    SequenceHandle animRoutine;
    int debugInitVal = 0;
    int debugEndVal = 0;

    REFLECT(AnimatedCounterLabel, duration, eachLoopMinDuration, upMultiplier, yCurve, simulateMonoSpace, debugInitVal,
            debugEndVal)

    /// Replaces a running count, whose callback then never runs. The placeholder of `format` never pads.
    void Animate(int initialVal, int finalVal, std::string format, Callback<void()> callback = {});
    void AnimateDebug();

    static int GetTotalDigits(int n);
    /// The seconds that each digit rests between rolls, leftmost first.
    std::vector<float> RestIntervals(int initialVal, int finalVal) const;

protected:
    void OnCreate() override { text = GetComponent<TextLabel>(); }

private:
    Sequence CountCR(int initialVal, int finalVal, std::string format, Callback<void()> callback);
    void Show(int value, const std::string& format);
    void ShowMonoSpaced(int value, const std::string& format);
    float RollTime(float elapsed, float interval) const;
    void LiftDigits(const std::vector<float>& intervals, float elapsed, float sign);
};

}  // namespace driftline
