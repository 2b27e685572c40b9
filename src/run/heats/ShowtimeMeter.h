#pragma once

#include "engine/core/Reflect.h"

namespace driftline {

/// Fills from finished moves and drains with time. Showtime lasts from when it is full until it is empty.
class ShowtimeMeter {
public:
    float pointsToAchieveShowTime = 500;
    float showTimeDecreaseRate = 50;  ///< Per second outside showtime.

    /// Returns whether the meter is full now. In the showtime tutorial any move fills half of it.
    bool AddPoints(float points, bool isShowtimeTutorial);
    void Drain(float seconds);
    void Empty();

    bool IsShowtime() const { return isShowtime_; }
    float Fraction() const { return value_ / pointsToAchieveShowTime; }

    REFLECT(ShowtimeMeter, pointsToAchieveShowTime, showTimeDecreaseRate)

private:
    float value_ = 0;
    bool isShowtime_ = false;
};

}  // namespace driftline
