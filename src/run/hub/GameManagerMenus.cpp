/*
 * Runs the hub's part of the menus. Each frame in the menu scene it covers or uncovers the screen,
 * depending on whether the player is logged in or offline, and then considers asking for a
 * registration. A separate sequence dresses the surfer in a placeholder look until there is a
 * login.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/save/SaveSystem.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/gear/GearGroupData.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"
#include "run/hub/PromptStamp.h"
#include "services/network/NetworkManager.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

constexpr float kUncoverSeconds = 0.5f;
constexpr Color kPlaceholderHair{0.919f, 0.748f, 0.297f, 1};

bool CanPlay() {
    return NetworkManager::IsLogged() || NetworkManager::IsPlayingOffline();
}

}  // namespace

MenusUIManager* GameManager::GetMenusUI() {
    return MenusUIManager::Instance();
}

void GameManager::OnFrame() {
    MenusUIManager* menus = GetMenusUI();
    if (Instance() != this || gameScene != GameScene::MENU || !menus) return;
    UpdateMenuFader(*menus);
    ConsiderRegisterPrompt();
}

// The cover comes on at once while the player can't play, and lifts over half a second when they
// can and the main menu is showing. On another screen an active cover stays.
void GameManager::UpdateMenuFader(MenusUIManager& menus) {
    using enum MenusUIManager::FadeType;
    if (!menus.IsFaderActive()) {
        if (!CanPlay()) menus.FadeFader(IN, 0);
    } else if (CanPlay() && menus.CurrentScreen() == MenuPanel::MAIN_MENU) {
        menus.FadeFader(OUT, kUncoverSeconds);
    }
}

void GameManager::ConsiderRegisterPrompt() {
    if (hasShownRegisterPrompt_ || !NetworkManager::IsLogged() || NetworkManager::Instance()->HasEmailAccount()) return;
    if (!TutorialManager::IsTutorialDone("LetsBuyStuff5")) return;
    // Set before the stamp is looked at, so the stamp is read once in a visit and not every frame.
    // The conditions above leave it unset and are tried again on the next frame.
    hasShownRegisterPrompt_ = true;
    if (!IsPromptDue(lastRegisterPromptTimeStamp, Time::UtcNow())) return;
    TutorialManager::MarkTutorialGroupAsNotDone("ShowRegister");
    lastRegisterPromptTimeStamp = FormatPromptStamp(Time::UtcNow());
    SaveSystem::Save(0);
}

// Stays until the login replaces it with the player's own look, so it must not come after the login.
Sequence GameManager::PlaceholderLookCR() {
    while (!GetSurfer()) co_await Wait::Frame();
    if (!NetworkManager::Instance() || CanPlay()) co_return;
    CharacterPrefs look = gearData->DefaultLook(true);
    look.gearType = CharacterPrefs::GearType::SHORTS;
    look.hairColor = kPlaceholderHair;
    look.hairType = look.shorts = look.tShirt = 0;
    // The look is a local copy set as an override, so malePrefs, which is what gets saved, stays
    // untouched.
    GetSurfer()->overrideCharacterPrefs = look;
    GetSurfer()->BuildChar(false);
}

}  // namespace driftline
