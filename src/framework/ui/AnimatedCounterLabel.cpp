#include "framework/ui/AnimatedCounterLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kSnapToEnd = 0.975f;
constexpr float kEmptyLabelWait = 0.25f;

std::string Formatted(std::string format, const std::string& number) {
    const std::size_t open = format.find("{0");
    const std::size_t close = format.find('}', open);
    return close == std::string::npos ? format : format.replace(open, close - open + 1, number);
}

}  // namespace

REGISTER_COMPONENT(AnimatedCounterLabel, AnimateDebug)

void AnimatedCounterLabel::Animate(int initialVal, int finalVal, std::string format, Callback<void()> callback) {
    StopSequence(animRoutine);
    animRoutine = StartSequence(CountCR(initialVal, finalVal, std::move(format), std::move(callback)));
}

void AnimatedCounterLabel::AnimateDebug() {
    Animate(debugInitVal, debugEndVal, "{0:00}");
}

int AnimatedCounterLabel::GetTotalDigits(int n) {
    return static_cast<int>(std::to_string(n).size()) - (n < 0);
}

std::vector<float> AnimatedCounterLabel::RestIntervals(int initialVal, int finalVal) const {
    const int longest = GetTotalDigits(initialVal) > GetTotalDigits(finalVal) ? initialVal : finalVal;
    const float maxLoops = duration / eachLoopMinDuration;
    std::vector<float> intervals;
    for (int fromRight = GetTotalDigits(longest) - 1; fromRight >= 0; --fromRight) {
        const int divisor = std::max(10 * fromRight, 1);
        auto loops = static_cast<float>(longest / divisor);
        if (loops > maxLoops) loops /= divisor;
        loops = loops < 1 ? 1 : std::min(loops, maxLoops);
        const float rate = loops / duration;
        const float rolling = rate * eachLoopMinDuration;
        intervals.push_back(rolling < 1 ? (1 - rolling) / rate : 0);
    }
    return intervals;
}

Sequence AnimatedCounterLabel::CountCR(int initialVal, int finalVal, std::string format, Callback<void()> callback) {
    const std::vector<float> intervals = RestIntervals(initialVal, finalVal);
    for (float elapsed = 0; elapsed <= duration;) {
        const bool isLast = !(elapsed / duration <= kSnapToEnd);
        if (isLast) elapsed = duration;
        const double exact = std::lerp<double>(initialVal, finalVal, isLast ? 1 : elapsed / duration);
        const int value = static_cast<int>(std::nearbyint(exact));
        simulateMonoSpace ? ShowMonoSpaced(value, format) : Show(value, format);
        if (text->Characters().empty()) {
            co_await Wait::Seconds(kEmptyLabelWait);
            continue;
        }
        LiftDigits(intervals, elapsed, finalVal < initialVal ? -1 : 1);
        elapsed += Time::Delta();
        co_await Wait::EndOfFrame();
    }
    Show(finalVal, format);
    animRoutine = {};
    if (callback) callback();
}

void AnimatedCounterLabel::Show(int value, const std::string& format) {
    text->text = Formatted(format, std::to_string(value));
    text->ResetCharacters();
}

void AnimatedCounterLabel::ShowMonoSpaced(int value, const std::string& format) {
    text->text = Formatted(format, std::string(std::to_string(value).size(), '5'));
    text->ResetCharacters();
    std::vector<Vector2> places;
    for (const PlacedCharacter& five : text->Characters()) places.push_back(five.position);

    Show(value, format);
    const std::span<PlacedCharacter> digits = text->Characters();
    for (std::size_t i = 0; i < std::min(digits.size(), places.size()); ++i) digits[i].position = places[i];
}

float AnimatedCounterLabel::RollTime(float elapsed, float interval) const {
    if (elapsed == duration) return 1;
    const float period = interval + eachLoopMinDuration;
    const bool isFirstRoll = std::fmod(elapsed, interval) > 0 && elapsed < period;
    const float rolled = isFirstRoll ? elapsed - interval : std::max(std::fmod(elapsed, period) - interval, 0.0f);
    const float time = rolled / eachLoopMinDuration;
    return time > 1 ? std::fmod(time, 1.0f) : time;
}

void AnimatedCounterLabel::LiftDigits(const std::vector<float>& intervals, float elapsed, float sign) {
    const std::span<PlacedCharacter> characters = text->Characters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A minus sign makes the text longer than the number of digits.
        const float interval = i < intervals.size() ? intervals[i] : 0;
        characters[i].position.y += yCurve.Evaluate(RollTime(elapsed, interval)) * upMultiplier * sign;
    }
}

}  // namespace driftline
