/*
 * Connects the menus to login and registration. HandleNetworkEvent turns each event into a screen:
 * a failure opens the account form with a message, while a success closes the account screens and
 * may lead on to character creation or the reward. The network's own callbacks uncover the menus
 * once a login is done or play falls back to offline. Closing relies on BackBtnPressed, so the
 * order of closing and opening matters.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/menu/MenusUIManager.h"
#include "frontend/online/RegisterScreen.h"
#include "frontend/online/RegistrationReward.h"
#include "run/hub/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr float kUncoverSeconds = 0.5f;
constexpr float kSecondCloseDelay = 0.5f;
constexpr char kFacebookReward[] = "REWARD_FACEBOOKLINK";

}  // namespace

void MenusUIManager::ListenToNetwork() {
    NetworkManager* network = NetworkManager::Instance();
    // Without a network manager no handler is added, and the menus get none of these callbacks.
    if (!network) return;
    network->registrationWizard = Object();
    network->onLoginDone.Add(this, &MenusUIManager::HandleLoginDone);
    // The fallback only uncovers the menus; a finished login also refreshes the top bar and closes
    // the account screens.
    network->onOfflineFallback.Add(this, &MenusUIManager::Uncover);
    network->onDisplayNameChanged.Add(this, &MenusUIManager::UpdateTopBar);
}

void MenusUIManager::HandleNetworkEvent(UINetworkEvent type) {
    Log::Info("Show display menu for login, and stuff: {} / {}", EnumName(type),
              EnumName(NetworkManager::Instance()->networkState));
    switch (type) {
        case UINetworkEvent::AnonymousRegister: return EvaluateScreensAfterLogin();
        case UINetworkEvent::FirstLogin: return ShowAccountForm(true);
        case UINetworkEvent::LoginOk: return HandleLoginOk();
        case UINetworkEvent::RegisterOk:
            EvaluateScreensAfterLogin();
            AnalyticsManager::RegisterUserRegistered(false);
            return ClaimRegistrationReward();
        case UINetworkEvent::EmailAlreadyExists:
            // The mark holds for this frame only, so a network error in a later frame is shown as
            // usual.
            emailRefusedFrame_ = Time::FrameCount();
            return ShowAccountError(true, "Email already registered!");
        case UINetworkEvent::NetworkError:
            // A refused address is announced as a network error too, which would hide the reason.
            if (emailRefusedFrame_ == Time::FrameCount()) return;
            return ShowAccountError(true, "Network error, check if internet has connection");
        // False opens the form for logging in, while the other errors open it for registering.
        case UINetworkEvent::BadCredentials: return ShowAccountError(false, "Invalid credentials");
        case UINetworkEvent::Offline: return HandleOffline();
        // Deliberately shows nothing here.
        case UINetworkEvent::MatchmakingFail: return;
    }
}

void MenusUIManager::HandleLoginDone() {
    Uncover();
    UpdateTopBar();
    EvaluateScreensAfterLogin();
}

void MenusUIManager::HandleLoginOk() {
    EvaluateScreensAfterLogin();
    // Comes after the account screens are closed, as a back press made later would act on the
    // customize screen instead.
    if (!GameManager::Instance()->hasPlayerCreatedCharacter) ShowCustomizeScreen(true);
}

// Without a login the player is told so, and goes on only if offline play is allowed. With a login
// there is no toast, and allowed offline play continues just as after LoginOk.
void MenusUIManager::HandleOffline() {
    const bool isLogged = NetworkManager::IsLogged();
    if (!isLogged) ShowInteractalbeToast("Kelvane driftline 2 needs an internet connection.", "Offline", "", "Ok");
    if (!NetworkManager::AllowsOfflinePlay()) return;
    HandleLoginOk();
    // The steps below are only for a player who is not logged in.
    if (isLogged) return;
    // No login will come to uncover the menus, or to take the placeholder look off the surfer.
    FadeFader(FadeType::OUT, kUncoverSeconds);
    NetworkManager::RebuildLook(false);
}

void MenusUIManager::Uncover() {
    BackBtnPressed();
    FadeFader(FadeType::OUT, kUncoverSeconds);
}

void MenusUIManager::ShowAccountForm(bool registration) {
    ShowRegistrationScreen();
    registerScreen->ToggleRegisterOrLogin(registration);
}

void MenusUIManager::ShowAccountError(bool registration, const std::string& message) {
    // The form is opened and put in the right mode first, so that the message is written on the
    // form the player sees.
    ShowAccountForm(registration);
    registerScreen->ShowFeedbackLabel(message, false);
}

void MenusUIManager::EvaluateScreensAfterLogin() {
    // Both states are read before the back press, which may change them.
    const bool inSettings = settingsPanel->Object().IsActive();
    const bool inAccount = registerScreen->Object().IsActive();
    if (inSettings || inAccount) BackBtnPressed();
    // One back press closes one screen. With both open, this pass closes the first and the pass
    // half a second later finds one left and closes it; that pass then schedules no other.
    if (inSettings && inAccount) CallAfter(kSecondCloseDelay, [this] { EvaluateScreensAfterLogin(); });
}

void MenusUIManager::OnFacebookConnect() {
    NetworkManager::Instance()->LinkToFacebook();
}

void MenusUIManager::TestButtonPressed() {
    const auto report = [](PurchaseError result) {
        Log::Info("Result of purchase of {}={}", kFacebookReward, EnumName(result));
    };
    // Asks for the reward directly, without linking an account; the result is only logged.
    NetworkManager::Instance()->SafeReward(kFacebookReward, {this, report});
}

void MenusUIManager::OfferSpecialBoard() {
    GrantSpecialBoard();
}

}  // namespace driftline
