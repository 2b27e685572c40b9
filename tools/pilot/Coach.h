#pragma once

#include "pilot/Hand.h"

namespace driftline {

/// The guide's text on screen has been up long enough to be read.
bool HasReadTheGuide();

/// Does what the current tutorial step asks of the player, one tap at a time: answers the guide's text, then taps
/// the control that the step highlights. False when the step asks for nothing that a tap can give.
bool FollowCoach(Hand& hand);

/// Runs frames for at most `seconds`, following the coach, until no step is current and none has started for a
/// while.
void TakeLessons(Pilot& pilot, Hand& hand, float seconds);

/// Pictures each tutorial step, once it has settled on the screen, as "lesson_" and its name.
class LessonCamera {
public:
    explicit LessonCamera(Pilot& pilot) : pilot_(pilot) {}
    /// Once before each frame.
    void Watch();

private:
    Pilot& pilot_;
    std::string step_;
    int frames_ = 0;
};

/// The names of the tree's steps that are not done, for a report.
std::vector<std::string> LessonsLeft();

}  // namespace driftline
