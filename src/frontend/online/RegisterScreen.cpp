/*
 * Checks the two account forms and sends them to the network manager. The flag isRegister_ decides
 * which fields are read, which label shows the feedback and which request goes out, so it is
 * changed only in ToggleRegisterOrLogin, which switches the animator along with it. SignInPressed
 * sends nothing until FindMistake returns an empty text.
 */
#include "frontend/online/RegisterScreen.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/ui/TabGroup.h"
#include "frontend/menu/MenusUIManager.h"
#include "frontend/online/EmailPattern.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

// The message in FindMistake spells this number out, so the two must be changed together.
constexpr int kShortestPassword = 6;

// Counts the bytes that begin a character, skipping UTF-8 continuation bytes, whose top bits are
// 10. An "é" is C3 A9: C3 counts, while A9 masked with C0 gives 80 and doesn't. Six of them are
// twelve bytes but pass as six characters.
int CountCharacters(const std::string& utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

REGISTER_COMPONENT(RegisterScreen, ChangeTypeButtonPressed, SignInPressed, ShowTermsPressed, RecoverPasswordBtnPressed,
                   BackBtnPressed)

void RegisterScreen::ToggleRegisterOrLogin(bool registration) {
    // Reported whenever the registration form is opened, before anything is sent. The reward code
    // makes the same call with false once the coins are granted.
    if (registration) AnalyticsManager::RegisterUserRegistered(true);
    isRegister_ = registration;
    anim->SetBool("Login", !registration);
    const std::initializer_list<Graphic*> feedback{errorLabel, errorLabelBG, errorLabel_login, errorLabelBG_login};
    // Clears both forms, not just the one coming up, so that an old message doesn't reappear on
    // switching back.
    for (Graphic* graphic : feedback) {
        if (graphic) graphic->Object().SetActive(false);
    }
}

void RegisterScreen::SignInPressed() {
    if (const std::string mistake = FindMistake(); !mistake.empty()) {
        Log::Info(">>> {} Error: {}", isRegister_ ? "Register" : "Login", mistake);
        return ShowFeedbackLabel(mistake, false);
    }
    if (isRegister_) return SendRegistration();
    NetworkManager::Instance()->LoginEmail(email_login->text, password_login->text);
}

const std::string& RegisterScreen::TypedEmail() const {
    return (isRegister_ ? email : email_login)->text;
}

// The order decides which message is shown: a five-letter password with the terms unticked reports
// the password. Logging in checks only the address, since the rules below apply to choosing a new
// password and agreeing to the terms.
std::string RegisterScreen::FindMistake() const {
    if (!MatchesEmailPattern(TypedEmail())) return "Invalid email adress";
    if (!isRegister_) return "";
    if (CountCharacters(password->text) < kShortestPassword) return "Password needs to have at least 6 characters";
    return agreeToTermsAndNewsletter->isOn ? "" : "You need to agree to the terms and conditions";
}

void RegisterScreen::SendRegistration() {
    NetworkManager& network = *NetworkManager::Instance();
    network.SetCustomPlayerData("OptIn", agreeToTermsAndNewsletter->isOn ? "YES" : "NO");
    network.SetCustomPlayerData("Gender", genderTabGroup->GetSelectedTabName());
    network.UpgradeAnonymousUserWithEmail(username->text, email->text, password->text);
}

void RegisterScreen::ShowFeedbackLabel(const std::string& message, bool positive) {
    TextLabel* label = isRegister_ ? errorLabel : errorLabel_login;
    if (!label) return Log::Warning("No feedback label for message: {}", message);
    // A form that has a label needs its background too; only the label may be left out.
    Image& background = *(isRegister_ ? errorLabelBG : errorLabelBG_login);
    background.color = feedbackColors[positive ? 0 : 1];
    background.Object().SetActive(true);
    label->text = message;
    label->Object().SetActive(true);
}

void RegisterScreen::ShowTermsPressed() {
    MenusUIManager::Instance()->ShowWebView(termsURL);
}

void RegisterScreen::RecoverPasswordBtnPressed() {
    // The address comes from the form that is showing at the press, the label from the one showing
    // when the answer arrives.
    const auto report = [this](bool sent, NetworkState) {
        if (sent) Log::Info("Reset password success = True");
        ShowFeedbackLabel(sent ? "Recover password email sent!" : "Error sending password recover email.", sent);
    };
    NetworkManager::Instance()->RecoverPassword(TypedEmail(), {this, report});
}

void RegisterScreen::BackBtnPressed() {
    MenusUIManager::Instance()->BackBtnPressed();
    // After a failed login there is only the cover to go back to, so going back tries again.
    if (!NetworkManager::IsLogged() && !NetworkManager::IsPlayingOffline()) NetworkManager::Instance()->Login();
}

}  // namespace driftline
