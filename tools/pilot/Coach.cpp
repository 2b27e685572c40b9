#include "pilot/Coach.h"

#include "engine/scene/Scenes.h"
#include "services/tutorial/TutorialEvent.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

/// A quiet spell after which no lesson is expected.
constexpr float kQuietSeconds = 6;

bool TapIfWithinReach(Hand& hand, std::string_view name) {
    SceneObject* widget = Hand::FindWidget(name);
    if (!widget || !Hand::TapPoint(*widget)) return false;
    hand.Tap(*widget);
    return true;
}

}  // namespace

bool FollowCoach(Hand& hand) {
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
        if (!FollowCoach(hand)) pilot.RunFrames();
        if (TutorialManager::IsAnyTutorialRunning()) quietSince = pilot.Seconds();
    }
}

std::vector<std::string> LessonsLeft() {
    std::vector<std::string> left;
    for (const TutorialEvent* step : Scenes::Root().GetComponentsInChildren<TutorialEvent>(true)) {
        if (!TutorialManager::IsTutorialDone(step->Object().name)) left.push_back(step->Object().name);
    }
    return left;
}

}  // namespace driftline
