/*
 * Plays the tutorial as a player would: waits a moment on a new bubble, then taps the dialog, or
 * else the button that the current step points at. TakeLessons repeats this until its time is up
 * or the lessons fall quiet. LessonCamera and LessonsLeft go by the names of the steps, to take
 * pictures and to list what is not yet done.
 */
#include "pilot/Coach.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "services/tutorial/DialogBox.h"
#include "services/tutorial/TutorialEvent.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

/// A quiet spell after which no lesson is expected.
constexpr float kQuietSeconds = 6;
/// Real seconds for a quick player to read a sentence or two.
constexpr float kReadingSeconds = 0.6f;
/// Long enough for the guide and his bubble to ease in.
constexpr int kSettleFrames = 15;

bool TapIfWithinReach(Hand& hand, std::string_view name) {
    SceneObject* widget = Hand::FindWidget(name);
    if (!widget || !Hand::TapPoint(*widget)) return false;
    hand.Tap(*widget);
    return true;
}

}  // namespace

// The wait is shared by all callers. A change of bubble, also to none, starts it again, so a
// bubble first seen at second 10 counts as read just after 10.6.
bool HasReadTheGuide() {
    static Ref<DialogBubble> seen;
    static float since = 0;
    const DialogBox* dialog = DialogBox::masterDialog();
    const DialogBubble* bubble = dialog ? dialog->currentBubble.Get() : nullptr;
    if (bubble != seen.Get()) {
        seen = const_cast<DialogBubble*>(bubble);
        since = Time::RealNow();
    }
    return Time::RealNow() - since > kReadingSeconds;
}

bool FollowCoach(Hand& hand) {
    if (!HasReadTheGuide()) return false;
    if (TapIfWithinReach(hand, "DialogBlocker")) return true;
    const TutorialManager* tutorials = TutorialManager::Instance();
    const TutorialEvent* step = tutorials ? tutorials->currentTutorial.Get() : nullptr;
    if (!step || step->autoFocusRect != TutorialEvent::AutoFocusRect::Button || step->buttonName.empty()) return false;
    return TapIfWithinReach(hand, step->buttonName);
}

void TakeLessons(Pilot& pilot, Hand& hand, float seconds) {
    const double end = pilot.Seconds() + seconds;
    double quietSince = pilot.Seconds();
    while (pilot.Seconds() < end && pilot.Seconds() - quietSince < kQuietSeconds) {
        // False means that no tap was made, so a frame has to pass here or the loop would spin on
        // the same moment.
        if (!FollowCoach(hand)) pilot.RunFrames();
        if (TutorialManager::IsAnyTutorialRunning()) quietSince = pilot.Seconds();
    }
}

void LessonCamera::Watch() {
    const std::string step = TutorialManager::GetCurrentTutorial();
    if (step != step_) {
        step_ = step;
        frames_ = 0;
    }
    // Testing for equality gives one picture per step, as the count runs on past 15 until the step
    // changes. The count is of calls, so Watch belongs in each frame.
    if (!step_.empty() && ++frames_ == kSettleFrames) pilot_.Shoot("lesson_" + step_);
}

std::vector<std::string> LessonsLeft() {
    std::vector<std::string> left;
    for (const TutorialEvent* step : Scenes::Root().GetComponentsInChildren<TutorialEvent>(true)) {
        if (!TutorialManager::IsTutorialDone(step->Object().name)) left.push_back(step->Object().name);
    }
    return left;
}

}  // namespace driftline
