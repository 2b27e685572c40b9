/*
 * Draws a stat as two overlaid bars and a number, where the rear bar shows through wherever it is
 * longer than the front one.
 */
#include "frontend/customization/StatsNode.h"

#include <fmt/format.h>

#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kHighestStat = 10;

/// 7, 7.5, 7.25 or .5
std::string StatText(float value) {
    // Whole numbers, 0 included, leave here; the rest lose one trailing zero and a leading one, so
    // 0.5 goes from "0.50" to "0.5" to ".5".
    if (value == std::floor(value)) return fmt::format("{:.0f}", value);
    std::string text = fmt::format("{:.2f}", value);
    if (text.back() == '0') text.pop_back();
    return text.front() == '0' ? text.substr(1) : text;
}

}  // namespace

void StatsNode::SetStat(float mainStat, float prospectiveStat, NumberState state) {
    using enum NumberState;
    prospectiveStat = Clamp(prospectiveStat, 0, kHighestStat);
    // Without a change both bars get the same length, which hides the rear one.
    Fill(*statFill, state == NONE ? prospectiveStat : mainStat);
    Fill(*prospectiveFill, prospectiveStat);
    prospectiveFill->sprite = state == NEGATIVE ? negativeSprite : positiveSprite;
    statText->text = StatText(prospectiveStat);
    statText->color = state == NEGATIVE ? negativeColor : state == POSITIVE ? positiveColor : normalColor;
}

void StatsNode::Fill(Image& bar, float value) const {
    // With an offset of 50 and a maximum of 10, a value of 4 moves the right edge in by 30, and 10
    // by nothing.
    bar.Rectangle().SetOffsets({0, 0}, {offsetForZero * (value / maxStat - 1), 0});
}

REGISTER_COMPONENT(StatsNode)

}  // namespace driftline
