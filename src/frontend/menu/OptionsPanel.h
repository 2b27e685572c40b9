#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class RectTransform;
class Toggle;

/// Sound switches, the tutorial reset, the credits and the account.
class OptionsPanel : public Component {
public:
    void MusicTogglePressed(bool isOn);
    void SfxTogglePressed(bool isOn);
    /// The game has no rumble.
    void RumbleTogglePressed(bool) {}
    void TutorialResetPressed();
    void GoToRegisterBtnPressed();
    void LogInBtnPressed();
    void CreditsBtnPressed();
    /// Erases this device's progress without asking; an e-mail account keeps its cloud copy.
    void LogoutBtnPressed();

    // For testers.
    void AddStarsDebug(int val);
    void ToggleDebugStars();

    void OnEnable() override;

    Ref<Toggle> musicToggle, sfxToggle, rumbleToggle;
    Ref<RectTransform> creditsPanel;
    Ref<RectTransform> registerBtnPanel, loginBtnPanel;  ///< For anonymous players.
    Ref<RectTransform> logoutBtnPanel;                   ///< For the others: an anonymous player could never return.
    REFLECT(OptionsPanel, musicToggle, sfxToggle, rumbleToggle, creditsPanel, registerBtnPanel, loginBtnPanel,
            logoutBtnPanel)
};

}  // namespace driftline
