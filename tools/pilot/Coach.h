#pragma once

#include "pilot/Hand.h"

namespace driftline {

/// Does what the current tutorial step asks of the player, one tap at a time: answers the guide's text, then taps
/// the control that the step highlights. False when the step asks for nothing that a tap can give.
bool FollowCoach(Hand& hand);

/// Runs frames for at most `seconds`, following the coach, until no step is current and none has started for a
/// while.
void TakeLessons(Pilot& pilot, Hand& hand, float seconds);

/// The names of the tree's steps that are not done, for a report.
std::vector<std::string> LessonsLeft();

}  // namespace driftline
