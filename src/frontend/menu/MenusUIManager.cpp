/*
 * Sets the menu scene up and decides what the player sees first. OnCreate publishes the instance,
 * covers the screen with the fader and connects the box and network listeners; OnStart then opens
 * the panel that GameManager asks for. The rest refreshes the top bar and opens web pages, whose
 * address is built from baseURL.
 */
#include "frontend/menu/MenusUIManager.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/customization/CustomizationPanel.h"
#include "frontend/customization/PlayerMenuCamera.h"
#include "frontend/customization/StatsPanel.h"
#include "frontend/gear/BoardsInfo.h"
#include "frontend/online/MultiplayerPanel.h"
#include "frontend/online/RegisterScreen.h"
#include "frontend/menu/CurrenciesBar.h"
#include "run/hub/GameManager.h"
#include "run/spots/SpotsPresentation.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr char kPagesFolder[] = "pages";

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    // The unsigned type matters: std::isalnum is undefined for negative values, and bytes above
    // 127 must format as two hex digits. A space becomes %20, while slashes stay and keep the
    // folders apart.
    for (const unsigned char letter : path.string()) {
        const bool isPlain = std::isalnum(letter) || std::string_view("/-_.").find(letter) != std::string_view::npos;
        url += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

}  // namespace

REGISTER_COMPONENT(MenusUIManager, BackBtnPressed, CarrerBtnPressed, MutliplayerBtnPressed, QuickPlayBtnPressed,
                   CustomizationBtnPressed, SettingsBtnPressed, ShopBtnPressed, OnFacebookConnect, TestButtonPressed,
                   OfferSpecialBoard, ShowStagesScreen, ShowMultiplayerScreen, ShowWebView, PromptRegister)

void MenusUIManager::OnCreate() {
    instance_ = this;
    // A base address set in the scene wins. It should not end in a slash, since ShowWebView adds
    // one.
    if (baseURL.empty()) baseURL = FileUrl(Device::AssetFolder() / kPagesFolder);
    // Full alpha also blocks clicks, so the menu cannot be used until the fader clears.
    SetFaderAlpha(1);
    ListenToBoxes();
    ListenToNetwork();
}

void MenusUIManager::OnStart() {
    // Reading the request also resets it to MAIN_MENU, so it counts for one visit only.
    const MenuPanel wanted = std::exchange(GameManager::Instance()->enforcePanel, MenuPanel::MAIN_MENU);
    InitializePanels(wanted == MenuPanel::MAIN_MENU);
    if (wanted == MenuPanel::STAGE_SELECT) ShowStagesScreen();
    // Runs after the panels are opened, because it has to hide them again. The stack is kept, so a
    // requested stage screen is still the current panel.
    if (!NetworkManager::IsLogged() && !NetworkManager::IsPlayingOffline()) HideAllPanels();
}

void MenusUIManager::InitializePanels(bool shouldShowMainMenu) {
    // In debug mode neither the tooltips nor the main menu are touched; a requested stage screen
    // still opens, as OnStart handles it.
    if (debug) return;
    DismissAllTooltips();
    if (shouldShowMainMenu) ShowMainMenu();
}

void MenusUIManager::UpdateTopBar() {
    if (!NetworkManager::IsLogged()) return;
    // The currency bar may be absent, and the name is still updated then.
    if (CurrenciesBar* bar = GameManager::Instance()->GetCurrencyBar()) {
        bar->UpdateCoinsLabel();
        bar->UpdateStarLabel();
    }
    playerName->text = NetworkManager::Instance()->displayName;
}

void MenusUIManager::ShowWebView(const std::string& url) {
    Log::Info("loading: {}", url);
    AnalyticsManager::RegisterWebsiteVisit(url);
    Service<Device>().OpenUrl(fmt::format("{}/{}.html", baseURL, url));
}

}  // namespace driftline
