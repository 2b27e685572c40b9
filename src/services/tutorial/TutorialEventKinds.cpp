#include "services/tutorial/TutorialEventKinds.h"

// Registration reads every field, so it needs every type that the fields name.
#include "engine/canvas/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Template.h"
#include "run/hud/IngameUIManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace driftline {
namespace {

constexpr float kGiveItemsSeconds = 1;
/// Whatever `textDismissTime` says.
constexpr float kJustTextSeconds = 5;
/// How recent the awaited event must be.
constexpr float kWaitEventWindow = 1;

}  // namespace

REGISTER_COMPONENT(TutorialEvent_GiveItems, Dismiss, Unpause)
REGISTER_COMPONENT(TutorialEvent_JustText, Dismiss, Unpause)
REGISTER_COMPONENT(TutorialEvent_WaitEvent, Dismiss, Unpause)

Sequence TutorialEvent_GiveItems::RunTutorial() {
    co_await Wait::Seconds(kGiveItemsSeconds);
    Dismiss();
}

Sequence TutorialEvent_JustText::RunTutorial() {
    if (textDismissTime > 0) co_await Wait::Seconds(kJustTextSeconds);
    Dismiss();
}

Sequence TutorialEvent_WaitEvent::RunTutorial() {
    AnalyticsManager::ResetEvent(eventName);
    while (!AnalyticsManager::IsEventRT(eventName, kWaitEventWindow)) co_await Wait::Frame();
    co_await Wait::Frame();
    Dismiss();
}

}  // namespace driftline
