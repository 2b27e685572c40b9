/*
 * Decides whether a tutorial step may start and puts its guidance on screen. ShouldTrigger checks
 * the scene and the triggers; Init then switches the object on, closes panels, shows the focus
 * rectangle and texts, and starts the sequences for interface calls and tap hints. Positions come
 * from step data or from live controls looked up by name. Init leaves the end of the step to
 * RunTutorial and Dismiss, which also uses Unpause and EndNow from here.
 */
#include "services/tutorial/TutorialEvent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Template.h"
#include "run/hud/IngameUIManager.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/ActiveButton.h"
#include "framework/ui/QKGridCell.h"
#include "services/tutorial/DialogBox.h"
#include "services/tutorial/TutorialButtons.h"
#include "services/tutorial/TutorialHiglightRect.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {

REGISTER_COMPONENT(TutorialEvent, Dismiss, Unpause)

namespace {

template <class Control>
const SceneObject* FindNamed(const std::string& name) {
    for (const Control* control : Scenes::FindComponents<Control>()) {
        if (control->Object().name == name) return &control->Object();
    }
    return nullptr;
}

}  // namespace

void TutorialEvent::OnCreate() {
    // A fresh tree shows nothing: each step's object comes on when the step starts.
    Object().SetActive(false);
}

bool TutorialEvent::IsSceneRight() const {
    const bool menus = type == TutorialType::Menus;
    if (Scenes::CurrentName() == (menus ? "MenuScene" : "GameplayScene")) return true;
    if (debugTrigger) {
        Log::Info("Tutorial {} can only trigger during {}!", Object().name, menus ? "the menus" : "gameplay");
    }
    return false;
}

// The scene is tested first, then the triggers in order up to the first failure. A step with no
// triggers may start as soon as its scene is right.
bool TutorialEvent::ShouldTrigger() const {
    if (!IsSceneRight()) return false;
    for (const TutorialTrigger& trigger : triggers) {
        if (trigger.ShouldTrigger()) continue;
        if (debugTrigger) Log::Info("Tutorial {} trigger fail: {}", Object().name, trigger.DebugText());
        return false;
    }
    return true;
}

// Texts must be shown before the tap sequence starts, because that sequence waits on the dialog
// box and would otherwise see it silent and show the finger too early.
void TutorialEvent::Init() {
    Object().SetActive(true);
    if (!uiCalls.empty()) StartSequence(CallUIDependenciesCR());
    for (const Ref<SceneObject>& panel : dismissPanels) {
        if (!panel) continue;
        for (const auto& component : panel->Components()) {
            // Only components on the panel's own object are asked, and only those that implement
            // ITutorialDismiss; others are left alone.
            if (auto* dismissible = dynamic_cast<ITutorialDismiss*>(component.get())) dismissible->TutorialDismiss();
        }
    }
    ShowFocusRect();
    ShowTexts();
    if (showTapDisplay != TapDisplay::Mode::None) StartSequence(DisplayTapsAfterMoveAndTextCR());
    StartRunEffects();
    ValidateButtons();
}

Sequence TutorialEvent::CallUIDependenciesCR() {
    for (size_t i = 0; i < uiCalls.size(); ++i) {
        uiCalls[i].uiCall.Raise();
        const float wait = uiCalls[i].waitTime;
        // Real time, so the calls keep coming while pauseGame holds the time scale at 0. The wait
        // follows its call, so the first call is immediate.
        co_await Wait::RealSeconds(wait);
    }
}

// A button, or any of the other controls that a finger works: an active button or a list's cell.
const RectTransform* TutorialEvent::FindControl(const std::string& name) {
    // The order is the priority: when several kinds of control share the name, a Button wins over
    // an ActiveButton, and that over a grid cell.
    for (const SceneObject* object : {FindNamed<Button>(name), FindNamed<ActiveButton>(name), FindNamed<QKGridCell>(name)}) {
        if (object) return object->GetComponent<RectTransform>();
    }
    return nullptr;
}

void TutorialEvent::ShowFocusRect() const {
    const bool allowTap = allowFocusRectTapEvent;
    switch (autoFocusRect) {
        case AutoFocusRect::BoxCollider: {
            const RectTransform* rectangle = rectCollider ? rectCollider->GetComponent<RectTransform>() : nullptr;
            if (!rectangle) return;
            const Vector2 size = rectCollider->size;
            // The anchored position is taken as the centre: position (100, 50) with size (40, 20)
            // gives the corner (80, 40).
            const Vector2 corner = rectangle->anchoredPosition - size / 2.0f;
            return TutorialManager::JustShowRect({corner.x, corner.y, size.x, size.y}, allowTap);
        }
        case AutoFocusRect::Custom: return TutorialManager::JustShowRect(rect, allowTap);
        case AutoFocusRect::Button:
            if (const RectTransform* control = FindControl(buttonName)) {
                // A control's rectangle is in screen pixels, unlike the UI units of the other
                // cases, hence the separate call.
                return TutorialManager::JustShowRectFromScreen(control->ScreenRect(), allowTap);
            }
            return Log::Warning("Button {} for tutorial not found!", buttonName);
        case AutoFocusRect::HighlightTag:
            if (const TutorialHiglightRect* hook = GetHighlightRectByName(tagName)) {
                TutorialManager::JustShowRect(hook->GetRectScaledToUI(false), allowTap);
            }
            return;
        case AutoFocusRect::None: return;
    }
}

void TutorialEvent::ShowTexts() const {
    if (!displayText || texts.empty()) return;
    // Earlier speech is skipped first, so this step's texts do not wait behind it.
    if (DialogBox* dialog = DialogBox::masterDialog()) dialog->SkipAll();
    TutorialManager::DisplayText(texts, dialogBoxPosition.Get(), waitTap, keepText, helperImage);
}

Sequence TutorialEvent::DisplayTapsAfterMoveAndTextCR() {
    for (;;) {
        // Looked up again each frame, since the box may be gone after a wait. No box counts as
        // finished speech.
        const DialogBox* dialog = DialogBox::masterDialog();
        if (!dialog || !dialog->talking()) break;
        co_await Wait::Frame();
    }
    DisplayTaps();
}

void TutorialEvent::DisplayTaps() {
    Vector3 origin(0);
    if (tapStartPosition) {
        const Rect pixels = tapStartPosition->ScreenRect();
        const SceneObject& start = tapStartPosition->Object();
        const bool isControl =
            start.GetComponent<Button>() || start.GetComponent<ActiveButton>() || start.GetComponent<QKGridCell>();
        // A control is tapped in its middle, a plain marker at its minimum corner. For a rectangle
        // at (100, 200) sized 80 by 40, that is (140, 220) or (100, 200).
        origin = Vector3(isControl ? pixels.Center() : pixels.Min(), 0);
    }
    // Without an end position both points coincide, which suits a simple tap. The end is a
    // marker's corner even if it is a control.
    const Vector3 end = tapEndPosition ? Vector3(tapEndPosition->ScreenRect().Min(), 0) : origin;
    tapDisplay = TutorialManager::ShowTapOn(origin, end);
    if (tapDisplay) tapDisplay->mode = showTapDisplay;
}

TutorialHiglightRect* TutorialEvent::GetHighlightRectByName(const std::string& name) {
    for (TutorialHiglightRect* hook : Scenes::FindComponents<TutorialHiglightRect>()) {
        if (hook->hookName == name) return hook;
    }
    return nullptr;
}

void TutorialEvent::ValidateButtons() const {
    if (buttonsRequired.empty()) return;
    const auto events = Scenes::Root().GetComponentsInChildren<TutorialButtonEvent>(true);
    for (const std::string& name : buttonsRequired) {
        // Names are matched against the event a button logs, not against the button's object name.
        // A missing one is only reported and the step still runs.
        const bool bound = std::ranges::any_of(events, [&](const TutorialButtonEvent* e) { return e->eventName == name; });
        if (!bound) Log::Error("Event {} is not defined for any button!", name);
    }
}

void TutorialEvent::Unpause() {
    // Makes a second call harmless: Dismiss can follow an earlier Unpause without overwriting a
    // time scale set in between.
    if (!hasPaused_) return;
    Time::SetScale(prevTimescale);
    hasPaused_ = false;
}

void TutorialEvent::EndNow() {
    TutorialManager::DoneCurrentTutorial(Object().name);
}

}  // namespace driftline
