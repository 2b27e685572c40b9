/*
 * Shows the messages that lie over the menu: a warning toast that fades by itself, a box with one
 * or two buttons, and the registration prompt. The warning runs as a sequence, and a new one
 * replaces the old. The two boxes work through stored answers: ListenToBoxes connects the buttons
 * once, each Show method then fills the answer slots, and a click closes the box and runs whatever
 * its slot holds at that moment.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frontend/menu/MenusUIManager.h"

namespace driftline {
namespace {

// From full alpha the fade takes about 1.4 seconds, 1 divided by 0.7.
constexpr float kToastFadePerSecond = 0.7f;

// Hiding leaves the object active and only makes it transparent and deaf to input. Showing
// activates it first, in case the scene holds it inactive.
void SetBoxShown(CanvasGroup& box, bool shown) {
    if (shown) box.Object().SetActive(true);
    box.alpha = shown ? 1 : 0;
    box.interactable = box.blocksRaycasts = shown;
}

}  // namespace

void MenusUIManager::ShowWarningToast(const std::string& message, float duration) {
    Log::Info("showing toast");
    StopSequence(showToastRoutine_);
    showToastRoutine_ = StartSequence(ShowWarningToastCR(message, duration));
}

// The message is taken by value because the sequence outlives the call that passed it; a reference
// could dangle after the first wait.
Sequence MenusUIManager::ShowWarningToastCR(std::string message, float duration) {
    toastPanel->Object().SetActive(true);
    toastText->text = message;
    // A toast that was stopped during its fade has left a lower alpha behind.
    toastPanel->alpha = 1;
    // A duration of zero or less skips the hold and goes straight to the fade.
    for (; duration > 0; duration -= Time::Delta()) co_await Wait::Frame();
    while (toastPanel->alpha > 0) {
        toastPanel->alpha = MoveTowards(toastPanel->alpha, 0, kToastFadePerSecond * Time::Delta());
        co_await Wait::Frame();
    }
    toastPanel->Object().SetActive(false);
}

// Each box closes before its answer runs, so that an answer may open it again.
void MenusUIManager::ListenToBoxes() {
    const auto listen = [this](Button& button, CanvasGroup& box, const Action& answer) {
        // The references point at the box and at the answer slot in this object, not at copies, so
        // answers stored later are found at the click. Connecting twice would run each answer
        // twice.
        button.onClick.Add({this, [&box, &answer] {
                                SetBoxShown(box, false);
                                answer();
                            }});
    };
    listen(*interactableToast.btn, *interactableToast.panel, toastAnswers_.positive);
    // The lone button and the positive one of the pair share a slot, as only one layout is in use
    // at a time.
    listen(*interactableToast.btnPositive, *interactableToast.panel, toastAnswers_.positive);
    listen(*interactableToast.btnNegative, *interactableToast.panel, toastAnswers_.negative);
    listen(*registerPromptPositiveBtn, *registerPromptPanel, promptAnswers_.positive);
    listen(*registerPromptNegativeBtn, *registerPromptPanel, promptAnswers_.negative);
}

void MenusUIManager::ShowInteractalbeToast(const std::string& message, const std::string& title,
                                           const std::string& subtitle, const std::string& btnText, Action callback) {
    OpenInteractableToast(message, title, subtitle);
    interactableToast.anim->SetBool("MultiAction", false);
    interactableToast.btnText->text = btnText;
    // Replacing both slots also drops the negative answer of an earlier two-button box.
    toastAnswers_ = {callback, {}};
}

void MenusUIManager::ShowInteractalbeToast(const std::string& message, const std::string& title,
                                           const std::string& subtitle, const std::string& positiveBtnText,
                                           const std::string& negativeBtnText, Action callbackPositiveButton,
                                           Action callbackNegativeBtn) {
    OpenInteractableToast(message, title, subtitle);
    interactableToast.anim->SetBool("MultiAction", true);
    interactableToast.positiveBtnText->text = positiveBtnText;
    interactableToast.negativeBtnText->text = negativeBtnText;
    toastAnswers_ = {callbackPositiveButton, callbackNegativeBtn};
}

// The canvas fits the box to the new text before it draws.
void MenusUIManager::OpenInteractableToast(const std::string& message, const std::string& title,
                                           const std::string& subtitle) {
    SetBoxShown(*interactableToast.panel, true);
    interactableToast.title->text = title;
    interactableToast.text->text = message;
    if (TextLabel* label = interactableToast.subTitle) {
        label->text = subtitle;
        // An empty subtitle hides its label, and a later one with text brings it back.
        label->Object().SetActive(!subtitle.empty());
    }
}

// Closes the box without running either answer.
void MenusUIManager::HideInteractableToast() {
    SetBoxShown(*interactableToast.panel, false);
}

// Tells of the box with buttons only; the warning toast and the registration prompt do not count.
bool MenusUIManager::IsShowingToast() const {
    return interactableToast.panel->alpha > 0;
}

void MenusUIManager::ShowRegisterPrompt(Action callbackPositiveButton, Action callbackNegativeBtn) {
    promptAnswers_ = {callbackPositiveButton, callbackNegativeBtn};
    SetBoxShown(*registerPromptPanel, true);
}

void MenusUIManager::HideRegisterPrompt() {
    SetBoxShown(*registerPromptPanel, false);
}

// Accepting opens the account screen on the registration form; the other button has no action
// stored.
void MenusUIManager::PromptRegister() {
    ShowRegisterPrompt({this, [this] { ShowAccountForm(true); }}, {});
}

}  // namespace driftline
