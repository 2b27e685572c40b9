/*
 * Decides whether one start condition of a tutorial step holds, by comparing the trigger's fields
 * with the current run, hub, menu, analytics events and tutorial progress. ShouldTrigger picks the
 * test by type, and event names go through PassesEventTest, which handles negation, to
 * IsEventInWindow, which picks the clock. A missing manager, surfer or controller makes the tests
 * that read it fail rather than crash. DebugText runs separately and explains a refusal for some
 * of the types.
 */
#include "services/tutorial/TutorialTrigger.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/tutorial/TutorialButtons.h"
#include "services/tutorial/TutorialManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

Surfer* RunSurfer() {
    GameplayManager* run = GameplayManager::Instance();
    return run ? run->surfer.Get() : nullptr;
}

// Gives a controller only while the run also has a surfer, so callers have a single null check to
// make.
SurfControllerNew* RunController() {
    GameplayManager* run = GameplayManager::Instance();
    return run && run->surfer ? run->surfController.Get() : nullptr;
}

// Riding, for a lesson, is standing on the board in balance: one that starts while the rider wobbles finds the jump
// button hidden and the rider about to fall.
bool IsSurferIn(const std::string& state) {
    const Surfer* surfer = RunSurfer();
    // The state is compared by its enum name, so a misspelt one simply never matches.
    if (!surfer || EnumName(surfer->surfMode) != state) return false;
    return state != "Surfing" || (!surfer->IsTakingOff() && !surfer->IsLosingBalance());
}

// An unregistered object fails both ways: it counts neither as active nor as inactive.
bool IsRegisteredObjectActive(const std::string& name, bool wanted) {
    const TutorialRegisteredObject* registered = TutorialManager::GetObject(name);
    return registered && registered->Object().IsActive() == wanted;
}

}  // namespace

bool TutorialTrigger::IsEventInWindow(const std::string& name) const {
    switch (eventWindowType) {
        case EventWindowType::Realtime: return AnalyticsManager::IsEventRT(name, eventWindow);
        case EventWindowType::Unscaled: return AnalyticsManager::IsEventUnscaled(name, eventWindow);
        case EventWindowType::Normal: return AnalyticsManager::IsEventDate(name, eventWindow);
    }
    return false;
}

bool TutorialTrigger::PassesEventTest(const std::string& name) const {
    // With "!Jump" the name looked up is "Jump", and the test passes while no such event lies in
    // the window.
    if (name.starts_with('!')) return !IsEventInWindow(name.substr(1));
    return IsEventInWindow(name);
}

bool TutorialTrigger::ShouldTrigger() const {
    GameplayManager* run = GameplayManager::Instance();
    GameManager* hub = GameManager::Instance();
    switch (type) {
        case Type::PreviousTutorial:
            // Both parts must hold: the named step was triggered, and more than timeSinceLastEvent
            // has passed since the last tutorial, whichever step that was.
            return Time::Now() - TutorialManager::timeOfLastTutorial() > timeSinceLastEvent &&
                   TutorialManager::IsAlreadyTriggered(prevEventId);
        case Type::Event: return PassesEventTest(eventName);
        case Type::PreviousTutorialDone: return TutorialManager::IsTutorialDone(prevEventId);
        case Type::ObjectActive: return IsRegisteredObjectActive(objectName, true);
        case Type::ObjectInactive: return IsRegisteredObjectActive(objectName, false);
        case Type::SurfMode: return IsSurferIn(surferState);
        case Type::GroupDone: return TutorialManager::IsGroupDone(groupName);
        case Type::TrickArrowsRange: {
            const SurfControllerNew* controller = RunController();
            if (!controller) return false;
            const float value = controller->GetTrickArrowsValue();
            return limits.x <= value && value <= limits.y;
        }
        case Type::AnyEvent:
            // One passing name is enough, and a negated name counts like the others. An empty list
            // never triggers.
            return std::ranges::any_of(events, [this](const std::string& name) { return PassesEventTest(name); });
        // Holds for the whole rest of the heat once the clock is below the limit: with 80, it
        // fails at 80 and passes at 79.9.
        case Type::TimeRemaining: return run && run->heatTimeRemaining < timeRemaining;
        case Type::Beach: return hub && hub->surfSpot == beach;
        case Type::Panel: return MenusUIManager::Instance() && MenusUIManager::Instance()->CurrentPanel() == panel;
        // nHeat counts from 0 and the field from 1, so heat 1 matches nHeat 0.
        case Type::Heat: return run && run->nHeat + 1 == heat;
        case Type::SwivelTime: {
            const SurfControllerNew* controller = RunController();
            return controller && controller->swivelContinuousTime > swivelTime;
        }
        // The same shift as for heats: stageId 3 matches currentSpotStage 2.
        case Type::Stage: return hub && hub->currentSpotStage + 1 == stageId;
        case Type::Stars: return hub && hub->PlayerStars() >= nStars;
    }
    return false;
}

// Meant to be called after ShouldTrigger has returned false: the event texts state the failure
// without testing it again.
std::string TutorialTrigger::DebugText() const {
    switch (type) {
        case Type::PreviousTutorial: {
            const float elapsed = Time::Now() - TutorialManager::timeOfLastTutorial();
            // The exact opposite of the time test in ShouldTrigger, so an elapsed time equal to
            // the limit is reported as too short.
            if (elapsed <= timeSinceLastEvent) {
                return fmt::format("Not enough time since last tutorial ({} < {}", elapsed, timeSinceLastEvent);
            }
            // Reached once enough time has passed. If the step was triggered too, the condition
            // holds and there is no refusal to explain.
            if (TutorialManager::IsAlreadyTriggered(prevEventId)) return "Not implemented debug";
            return "Tutorial " + prevEventId + " not triggered...";
        }
        case Type::Event: return "Event " + eventName + " = false";
        case Type::PreviousTutorialDone:
            if (TutorialManager::IsTutorialDone(prevEventId)) return "Not implemented debug";
            return "Tutorial " + prevEventId + " not done...";
        case Type::AnyEvent: {
            std::string text = "No condition met on AnyEvents (";
            for (const std::string& name : events) text += name + ",";
            return text + ")";
        }
        default: return "Not implemented debug";
    }
}

}  // namespace driftline
