/*
 * Runs the first screen of the menu. Enabling it draws the locks at once and, after a short delay,
 * brings in the logo and the surfer; disabling it fades them out again. The animators only show
 * whether a button is locked, so each press checks the stars again before it is passed to the
 * menus manager.
 */
#include "frontend/menu/MainMenuPanel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/menu/CurrenciesBar.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"
#include "services/sound/SoundManager.h"

namespace driftline {
namespace {

using enum MenusUIManager::FadeType;

constexpr float kInitializeDelay = 0.5f;
constexpr float kFadeSeconds = 0.4f, kFadeInDelay = 0.2f;
constexpr float kGateToastSeconds = 1.2f;

// The limit itself is enough: with 3 needed, 3 stars open the gate. Needs a live hub.
bool HasStars(int needed) {
    return GameManager::Instance()->PlayerStars() >= needed;
}

/// Tells a player who lacks the stars what `mode` takes.
bool PassGate(std::string_view mode, int starsNeeded) {
    if (HasStars(starsNeeded)) return true;
    SoundManager::Play("Deny");
    UIPanel::UiManager()->ShowWarningToast(fmt::format("Unlock {} by collecting {} stars", mode, starsNeeded),
                                           kGateToastSeconds);
    return false;
}

}  // namespace

REGISTER_COMPONENT(MainMenuPanel, MultiplayerBtnPressed, QuickSurfBtnPressed)

void MainMenuPanel::OnEnable() {
    // Nothing in this class shows the button again once it has been hidden.
    if (Preferences::GetInt("FacebookLink") == 1) fbConnectButton->SetActive(false);
    // Early as well, so that a locked button never looks open.
    ShowGates();
    CallAfter(kInitializeDelay, [this] { InitializePanel(); });
}

void MainMenuPanel::InitializePanel() {
    MenusUIManager& menus = *UiManager();
    // The player may have gone to another screen during the delay, and the logo and surfer must
    // not fade in there.
    if (menus.CurrentScreen() != MenuPanel::MAIN_MENU) return;
    menus.ResetUINavigationStack();
    menus.FadeLogo(IN, kFadeSeconds, {}, kFadeInDelay);
    menus.OffsetCharToLeft(true);
    menus.FadeCharacter(IN, kFadeSeconds, {}, kFadeInDelay);
    // Counts the stars again, in case they changed during the delay.
    ShowGates();
    if (CurrenciesBar* bar = GameManager::Instance()->GetCurrencyBar()) bar->UpdateStarLabel();
}

void MainMenuPanel::OnDisable() {
    MenusUIManager* menus = UiManager();
    const GameManager* hub = GameManager::Instance();
    // The panel can be disabled when the hub or the menus are already gone or inactive, and then
    // nothing is left to fade.
    if (!hub || !menus || !menus->IsActiveAndEnabled()) return;
    menus->FadeLogo(OUT, kFadeSeconds);
    // Quick surf keeps the surfer in view for the run to the water.
    if (hub->gameMode == GameMode::QUICK_SURF) return;
    // The callback is bound to the menus rather than to this panel, which is just being disabled.
    menus->FadeCharacter(OUT, kFadeSeconds, {menus, [menus] { menus->OffsetCharToLeft(false); }});
}

void MainMenuPanel::MultiplayerBtnPressed() {
    // PassGate has already played the sound and shown the toast when it returns false.
    if (PassGate("Multiplayer", starsForMP)) UiManager()->MutliplayerBtnPressed();
}

void MainMenuPanel::QuickSurfBtnPressed() {
    if (PassGate("quick play", starsForQP)) UiManager()->QuickPlayBtnPressed();
}

void MainMenuPanel::ShowGates() {
    ShowGate(kMultiplayerButton, starsForMP);
    ShowGate(kQuickSurfButton, starsForQP);
}

void MainMenuPanel::ShowGate(size_t button, int starsNeeded) {
    const bool isOpen = HasStars(starsNeeded);
    // The button's index also picks its sub-text below, so both lists must keep the same order;
    // at() throws if an entry is missing.
    Animator& animator = *menuButtons.at(button)->GetComponent<Animator>();
    // A trigger stays set until the animator uses it, so one left from an earlier call could undo
    // the state set next.
    animator.ResetTrigger(isOpen ? "Disabled" : "Normal");
    animator.SetTrigger(isOpen ? "Normal" : "Disabled");
    // An open gate leaves its sub-text as it was.
    if (!isOpen) menuButtonSubTexts.at(button)->text = fmt::format("Unlock at {}", starsNeeded);
}

}  // namespace driftline
