/*
 * Keeps a group's done flag in line with the event log, and writes resets and completions back to
 * it. OnCreate gathers the steps that the other methods go through, so it has to run before them.
 * A step's object name is its key in the log.
 */
#include "services/tutorial/TutorialGroup.h"

#include <algorithm>

#include "engine/scene/RegisterComponent.h"
#include "ocean/WaveAnimation.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/tutorial/TutorialEvent.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {

REGISTER_COMPONENT(TutorialGroup)

void TutorialGroup::OnCreate() {
    tutorialObjects.clear();
    for (TutorialEvent* step : GetComponentsInChildren<TutorialEvent>(true)) tutorialObjects.emplace_back(step);
}

void TutorialGroup::UpdateDoneState() {
    // A step that no longer exists counts as done, and so does a group without steps, since all_of
    // is true over nothing.
    done = std::ranges::all_of(tutorialObjects, [](const Ref<TutorialEvent>& step) {
        return !step || TutorialManager::IsTutorialDone(step->Object().name);
    });
}

void TutorialGroup::ResetTutorials(bool abortTutorials) {
    if (abortTutorials) TutorialManager::AbortCurrentTutorial();
    done = false;
    for (const Ref<TutorialEvent>& step : tutorialObjects) {
        if (step) AnalyticsManager::TutorialReset(step->Object().name);
    }
}

void TutorialGroup::MarkAsDone() {
    done = true;
    for (const Ref<TutorialEvent>& step : tutorialObjects) {
        if (!step) continue;
        // Logs a start as well as an end, so that IsAlreadyTriggered answers true for these steps
        // too.
        AnalyticsManager::TutorialStarted(step->Object().name);
        AnalyticsManager::TutorialEnded(step->Object().name);
    }
}

bool TutorialGroup::IsFirstTutorialTriggered() const {
    return !tutorialObjects.empty() && tutorialObjects.front() &&
           TutorialManager::IsAlreadyTriggered(tutorialObjects.front()->Object().name);
}

bool TutorialGroup::ShouldTriggerFirst() const {
    return !tutorialObjects.empty() && tutorialObjects.front() && tutorialObjects.front()->ShouldTrigger();
}

}  // namespace driftline
