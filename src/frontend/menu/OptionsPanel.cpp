/*
 * Connects the options page to the managers behind it. OnEnable reads the sound channels and the
 * account state back from SoundManager and NetworkManager, so the panel keeps no copy of either.
 * The sound switches change their channels at once and then save, while the account and credits
 * buttons only open something else or start the logout. The two debug methods work on override
 * fields of the hub and then refresh the star label.
 */
#include "frontend/menu/OptionsPanel.h"

#include <algorithm>

#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/save/SaveSystem.h"
#include "frontend/menu/CurrenciesBar.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"
#include "services/network/NetworkManager.h"
#include "services/sound/SoundManager.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

constexpr float kResetToastSeconds = 1.5f;
constexpr int kMostDebugStars = 180;

// There may be no currency bar; the changed values then stay in the hub without a label to
// refresh.
void RefreshStars() {
    if (CurrenciesBar* bar = GameManager::Instance()->GetCurrencyBar()) bar->UpdateStarLabel();
}

}  // namespace

REGISTER_COMPONENT(OptionsPanel, MusicTogglePressed, SfxTogglePressed, RumbleTogglePressed, TutorialResetPressed,
                   GoToRegisterBtnPressed, LogInBtnPressed, CreditsBtnPressed, LogoutBtnPressed, AddStarsDebug,
                   ToggleDebugStars)

void OptionsPanel::OnEnable() {
    musicToggle->isOn = SoundManager::IsChannelOn(SoundType::Music);
    // One switch stands for the four channels that SfxTogglePressed sets together, so reading Sfx
    // is enough while they are changed together.
    sfxToggle->isOn = SoundManager::IsChannelOn(SoundType::Sfx);
    creditsPanel->Object().SetActive(false);

    const bool hasAccount = NetworkManager::Instance()->HasEmailAccount();
    registerBtnPanel->Object().SetActive(!hasAccount);
    loginBtnPanel->Object().SetActive(!hasAccount);
    logoutBtnPanel->Object().SetActive(hasAccount);
}

void OptionsPanel::MusicTogglePressed(bool isOn) {
    SoundManager::EnableSounds(SoundType::Music, isOn);
    if (isOn) GameManager::Instance()->SetupMusic();
    SaveSystem::Save(0);
}

void OptionsPanel::SfxTogglePressed(bool isOn) {
    using enum SoundType;
    for (const SoundType channel : {Ambient, Sfx, Sfx2, Voice}) SoundManager::EnableSounds(channel, isOn);
    SaveSystem::Save(0);
}

void OptionsPanel::TutorialResetPressed() {
    // The reset comes first, so that the initial group ends up marked as done while the others
    // start over.
    TutorialManager::ResetAll();
    TutorialManager::MarkTutorialGroupAsDone("InitialTutorial");
    MenusUIManager::Instance()->ShowWarningToast("Tutorials have been reset.", kResetToastSeconds);
}

void OptionsPanel::GoToRegisterBtnPressed() {
    MenusUIManager::Instance()->ShowAccountForm(true);
}

void OptionsPanel::LogInBtnPressed() {
    MenusUIManager::Instance()->ShowAccountForm(false);
}

void OptionsPanel::CreditsBtnPressed() {
    creditsPanel->Object().SetActive(true);
}

void OptionsPanel::LogoutBtnPressed() {
    SoundManager::StopAllSounds();
    Destroy(GameManager::Instance()->Object());
    NetworkManager::Instance()->Logout();
}

void OptionsPanel::AddStarsDebug(int val) {
    int& stars = GameManager::Instance()->overrideStarsCount;
    // With 175 stars, adding 10 gives 185, which is cut to 180; with 5, adding -10 gives 0. This
    // leaves overrideStars alone, which has its own button.
    stars = std::clamp(stars + val, 0, kMostDebugStars);
    RefreshStars();
}

void OptionsPanel::ToggleDebugStars() {
    bool& overrideStars = GameManager::Instance()->overrideStars;
    overrideStars = !overrideStars;
    RefreshStars();
}

}  // namespace driftline
