/*
 * Links scene objects to the tutorial's bookkeeping: button clicks become analytics events, and
 * registered objects are handed to the tutorial manager. Listeners are bound in OnStart, so a
 * button clicked before then logs nothing.
 */
#include "services/tutorial/TutorialButtons.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/ui/ActiveButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

constexpr float kRegisterRetrySeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(TutorialButton)
REGISTER_COMPONENT(TutorialButtonEvent)
REGISTER_COMPONENT(TutorialRegisteredObject)

void TutorialButton::OnStart() {
    if (Button* button = GetComponent<Button>()) button->onClick.Add(this, &TutorialButton::ButtonClick);
}

void TutorialButton::ButtonClick() {
    AnalyticsManager::RegisterEvent("Button_" + Object().name);
}

void TutorialButtonEvent::OnStart() {
    if (Button* button = GetComponent<Button>()) {
        // Checked before binding, so a Button without an event name gets no listener at all.
        if (eventName.empty()) return Log::Error("Tutorial button event needs a name!");
        // Removing first keeps a single binding if the listener is already there, so one click
        // logs one event.
        button->onClick.Remove(this, &TutorialButtonEvent::ButtonEventListener);
        button->onClick.Add(this, &TutorialButtonEvent::ButtonEventListener);
    } else if (ActiveButton* active = GetComponent<ActiveButton>()) {
        active->onClick.Remove(this, &TutorialButtonEvent::ButtonEventListener);
        active->onClick.Add(this, &TutorialButtonEvent::ButtonEventListener);
    } else {
        Log::Error("TutorialButtonEvent needs to be placed on a button!");
    }
}

void TutorialButtonEvent::ButtonEventListener() {
    AnalyticsManager::RegisterEvent(eventName);
}

void TutorialRegisteredObject::OnStart() {
    Register();
}

void TutorialRegisteredObject::Register() {
    // A refused registration is tried again every 0.1 seconds until AddObject accepts it, so this
    // object may start before the manager is ready for it.
    if (!TutorialManager::AddObject(this)) CallAfter(kRegisterRetrySeconds, [this] { Register(); });
}

}  // namespace driftline
