#pragma once

#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;
class Image;
class InputField;
class TabGroup;
class TextLabel;
class Toggle;

/// The account screen: one form turns the anonymous player into an e-mail account, the other logs in to one. It
/// checks what was typed; the outcome comes to the menus as a network event.
class RegisterScreen : public Component {
public:
    void ToggleRegisterOrLogin(bool registration);
    void ChangeTypeButtonPressed() { ToggleRegisterOrLogin(!isRegister_); }
    bool IsRegister() const { return isRegister_; }
    void SignInPressed();
    /// On the form that is showing.
    void ShowFeedbackLabel(const std::string& message, bool positive);
    void ShowTermsPressed();
    void RecoverPasswordBtnPressed();
    void BackBtnPressed();

    Ref<InputField> username, email, password;
    Ref<Toggle> agreeToTermsAndNewsletter;
    Ref<TabGroup> genderTabGroup;
    Ref<Image> errorLabelBG;
    Ref<TextLabel> errorLabel;

    Ref<InputField> email_login, password_login;
    Ref<Image> errorLabelBG_login;
    Ref<TextLabel> errorLabel_login;

    std::string termsURL;
    Ref<Animator> anim;                     ///< Its bool "Login" chooses the form.
    std::array<Color, 2> feedbackColors{};  ///< Behind good news, and behind an error.
    REFLECT(RegisterScreen, username, email, password, agreeToTermsAndNewsletter, genderTabGroup, errorLabelBG,
            errorLabel, email_login, password_login, errorLabelBG_login, errorLabel_login, termsURL, anim,
            feedbackColors)

private:
    const std::string& TypedEmail() const;
    /// The first rule that the form breaks; empty when it may be sent.
    std::string FindMistake() const;
    void SendRegistration();

    bool isRegister_ = true;
};

}  // namespace driftline
