#pragma once

#include <string_view>
#include <vector>

#include "frontend/menu/UIPanel.h"

namespace driftline {

class Button;
class TextLabel;

/// The first screen. Multiplayer and quick surf stay locked until the player has enough stars.
class MainMenuPanel : public UIPanel {
public:
    static constexpr size_t kMultiplayerButton = 1, kQuickSurfButton = 3;

    void InitializePanel();
    void MultiplayerBtnPressed();
    void QuickSurfBtnPressed();

    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> fbConnectButton;
    std::vector<Ref<Button>> menuButtons;  ///< The gated ones have an animator with "Normal" and "Disabled".
    std::vector<Ref<TextLabel>> menuButtonSubTexts;
    int starsForMP = 3;
    int starsForQP = 10;
    REFLECT(MainMenuPanel, fbConnectButton, menuButtons, menuButtonSubTexts, starsForMP, starsForQP)

private:
    void ShowGates();
    void ShowGate(size_t button, int starsNeeded);
};

}  // namespace driftline
