/*
 * Moves one value up with points and down with time; the showtime flag, set when full and cleared
 * when empty, switches both rates.
 */
#include "run/heats/ShowtimeMeter.h"

#include <algorithm>

namespace driftline {
namespace {

constexpr float kGain = 1.35f;
constexpr float kGainInShowtime = 0.5f;
constexpr float kTutorialShare = 0.5f;
constexpr float kDrainInShowtime = 5;

}  // namespace

bool ShowtimeMeter::AddPoints(float points, bool isShowtimeTutorial) {
    // 100 points add 135 outside showtime and 50 during it.
    const float earned = points * (isShowtime_ ? kGainInShowtime : kGain);
    value_ = std::min(value_ + (isShowtimeTutorial ? pointsToAchieveShowTime * kTutorialShare : earned),
                      pointsToAchieveShowTime);
    const bool isFull = value_ >= pointsToAchieveShowTime;
    if (isFull) isShowtime_ = true;
    return isFull;
}

void ShowtimeMeter::Drain(float seconds) {
    // At the default settings a full meter lasts 10 seconds at the normal rate, but 2 in showtime.
    value_ -= seconds * showTimeDecreaseRate * (isShowtime_ ? kDrainInShowtime : 1);
    if (value_ <= 0) Empty();
}

void ShowtimeMeter::Empty() {
    value_ = 0;
    isShowtime_ = false;
}

}  // namespace driftline
