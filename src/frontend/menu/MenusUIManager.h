#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"
#include "frontend/menu/MenuPanel.h"
#include "frontend/menu/MenusOptimization.h"
#include "services/network/NetworkTypes.h"

namespace driftline {

class Animator;
class BoardsInfo;
class Image;
struct BoardData;
class Button;
class Camera;
class CanvasGroup;
class CustomizationPanel;
class MultiplayerPanel;
class PlayerMenuCamera;
class RawImage;
class RectTransform;
class RegisterScreen;
class SpotsPresentation;
class StatsPanel;
class SurfSpotData;
class TextLabel;

/// Runs the menu scene: the stack of screens that the player has walked through, the fades, toasts and prompts over
/// them, the answers to network events and the launch of a run.
class MenusUIManager : public Component, public UINetworkEventConsumer {
public:
    using MenuPanel = driftline::MenuPanel;
    using Action = Callback<void()>;

    /// `OUT_IN` runs its callback between the halves.
    enum class FadeType { OUT_IN, OUT, IN };

    /// A box with a message and either one button or two.
    struct InteractableToast {
        Ref<CanvasGroup> panel;
        Ref<TextLabel> title, subTitle, text;
        Ref<Button> btn, btnPositive, btnNegative;
        Ref<TextLabel> btnText, positiveBtnText, negativeBtnText;
        Ref<Animator> anim;  ///< Its bool "MultiAction" chooses the buttons.
        REFLECT(InteractableToast, panel, title, subTitle, text, btn, btnPositive, btnNegative, btnText,
                positiveBtnText, negativeBtnText, anim)
    };

    static MenusUIManager* Instance() { return instance_; }

    // Navigation
    /// The top of the stack; `MAIN_MENU` when it is empty.
    MenuPanel CurrentPanel() const { return menusStack_.empty() ? MenuPanel::MAIN_MENU : menusStack_.back(); }
    MenuPanel CurrentScreen() const { return CurrentPanel(); }
    void ShowMainMenu();
    void ShowStagesScreen();
    void ShowCustomizeScreen(bool isCharCreate);
    /// Null keeps the selected spot.
    void ShowBoardEditScreen(const SurfSpotData* spotData);
    void ShowMultiplayerScreen();
    void ShowSettingsScreen();
    void ShowShopScreen();
    void ShowRegistrationScreen();
    void PushIfNotLast(MenuPanel panel);
    void BackBtnPressed();
    void ResetUINavigationStack();
    /// Leaves the settings, the shop and the account screen as they are.
    void HideAllPanels();
    void InitializePanels(bool shouldShowMainMenu);

    // Buttons
    void CarrerBtnPressed();
    void MutliplayerBtnPressed();
    void QuickPlayBtnPressed();
    void CustomizationBtnPressed() { ShowCustomizeScreen(false); }
    void SettingsBtnPressed() { ShowSettingsScreen(); }
    void ShopBtnPressed() { ShowShopScreen(); }
    void OnFacebookConnect();
    void TestButtonPressed();
    void OfferSpecialBoard();

    // The way to the water
    void GoToBoardEditScreenAction(const SurfSpotData* spotData);
    void GoToMultiplayerScreenAction() { ShowMultiplayerScreen(); }
    /// Needs a connection. Null keeps the selected spot.
    void GoToSurfAction(const SurfSpotData* spotData);

    void UpdateTopBar();
    /// Opens the page of that name under `baseURL` in the browser.
    void ShowWebView(const std::string& url);

    // Fades. Durations are game time, delays real time.
    /// Cuts a running character fade short, and runs its callback at once.
    SequenceHandle FadeCharacter(FadeType fadeOption, float duration, Action callback = {}, float delay = 0);
    /// These two are dropped while their target is fading.
    SequenceHandle FadeLogo(FadeType fadeOption, float duration, Action callback = {}, float delay = 0);
    void FadeFader(FadeType fadeOption, float duration, float delay = 0);
    bool IsFaderActive() const;
    void OffsetCharToLeft(bool active);

    // Toasts and prompts
    /// Holds for `duration`, then fades.
    void ShowWarningToast(const std::string& message, float duration);
    void ShowInteractalbeToast(const std::string& message, const std::string& title, const std::string& subtitle,
                               const std::string& btnText, Action callback = {});
    void ShowInteractalbeToast(const std::string& message, const std::string& title, const std::string& subtitle,
                               const std::string& positiveBtnText, const std::string& negativeBtnText,
                               Action callbackPositiveButton, Action callbackNegativeBtn);
    void HideInteractableToast();
    bool IsShowingToast() const;
    void ShowRegisterPrompt(Action callbackPositiveButton, Action callbackNegativeBtn);
    void HideRegisterPrompt();
    void PromptRegister();

    // Tooltips, each kept inside the screen beside the control that asked for it
    /// No issuer places it at the corner of the screen.
    void ShowStatsTooltip(RectTransform* issuer, const std::string& title, const std::string& text);
    void ShowBoardsTooltip(RectTransform& issuer, const BoardData& boardData);
    void DismissAllTooltips();
    /// The offsets are how far the box's lower and upper edges lie beyond the screen's: x of the lower, y of the upper.
    bool CheckPanelInsideCamera(RectTransform& t, Vector2& horizontalOffset, Vector2& verticalOffset);

    // The account
    void HandleNetworkEvent(UINetworkEvent type) override;
    /// Opens the account screen on the registration form, or on the login form.
    void ShowAccountForm(bool registration);
    /// Closes the account screen and the settings under it.
    void EvaluateScreensAfterLogin();

    void OnCreate() override;
    void OnStart() override;

    Ref<SpotsPresentation> menuPresentation;
    Ref<RawImage> characterCanvas;
    Ref<RawImage> logoCanvas;
    Ref<PlayerMenuCamera> pCamera;
    Ref<RectTransform> mainMenuPanel;
    Ref<CustomizationPanel> customizePanel;
    Ref<RectTransform> stagesPanel;
    Ref<MultiplayerPanel> multiplayerPanel;
    Ref<RectTransform> settingsPanel;
    Ref<RectTransform> shopPanel;
    Ref<StatsPanel> statsPanel;
    Ref<RegisterScreen> registerScreen;
    Ref<RectTransform> backBtn;
    Ref<RectTransform> statsBtn;
    Ref<CanvasGroup> faderPanel;
    Ref<TextLabel> playerName;
    Ref<MenusOptimization> optimization;
    Ref<Camera> uiCamera;
    AssetRef<BoardsInfo> boardsInfo;
    Ref<RectTransform> statsTooltip;
    Ref<TextLabel> statsTooltipTitle, statsTooltipText;
    /// The board tooltip explains a board's type, tail and fins, and gives its four stats.
    struct BoardsTooltip {
        Ref<RectTransform> panel;
        Ref<TextLabel> typeTitle, typeText;
        Ref<Image> typeImg;
        Ref<TextLabel> tailTitle, tailText;
        Ref<Image> tailImg;
        Ref<TextLabel> finTitle, finText;
        Ref<Image> finImg;
        Ref<TextLabel> balanceValue, speedValue, airValue, handleValue;
        REFLECT(BoardsTooltip, panel, typeTitle, typeText, typeImg, tailTitle, tailText, tailImg, finTitle, finText,
                finImg, balanceValue, speedValue, airValue, handleValue)
    } boardsTooltip;
    Bounds panelBounds, cameraBounds;  ///< Of the last inside-the-screen test, in canvas units.
    Ref<CanvasGroup> toastPanel;
    Ref<TextLabel> toastText;
    InteractableToast interactableToast;
    Ref<CanvasGroup> registerPromptPanel;
    Ref<Button> registerPromptPositiveBtn, registerPromptNegativeBtn;
    std::string baseURL;  ///< Empty for the pages that come with the game.
    bool debug = true;    ///< Opens the scene with its panels as they were authored.

private:
    using Scenery = std::initializer_list<MenusOptimization::VisibilityObj>;

    /// What the buttons of a box do on their next click.
    struct Answers {
        Action positive, negative;
    };

    void EnterScreen(const char* gameEvent, const char* screenName, Scenery scenery);
    void ShowButtons(bool back, bool stats);
    void ShowStatsPanel(bool open, float delay);
    /// Null for the entries that have no panel to close.
    Component* PanelOf(MenuPanel panel) const;
    void OpenWithOwnBackControl(MenuPanel panel);
    MenuPanel Pop();

    Sequence FadeRawImageCR(Ref<RawImage> image, FadeType fadeOption, float duration, Action callback, float delay);
    Sequence FadeCanvasGroupCR(FadeType fadeOption, float duration, float delay);
    void SetFaderAlpha(float alpha);

    void ListenToBoxes();
    void OpenInteractableToast(const std::string& message, const std::string& title, const std::string& subtitle);
    Sequence ShowWarningToastCR(std::string message, float duration);

    void ListenToNetwork();
    void HandleLoginDone();
    void HandleLoginOk();
    void HandleOffline();
    void Uncover();
    void ShowAccountError(bool registration, const std::string& message);
    /// Puts the tooltip above the issuer, and answers whether it lies inside the screen.
    bool PlaceTooltip(RectTransform& tooltip, const RectTransform* issuer, Vector2& horizontalOffset,
                      Vector2& verticalOffset);
    void FillBoardsTooltip(const BoardData& boardData);

    static inline Ref<MenusUIManager> instance_;
    std::vector<MenuPanel> menusStack_;
    SequenceHandle fadeCharacterRoutine_, fadeLogoRoutine_, fadeFaderRoutine_, showToastRoutine_;
    Action fadeCharacterCallback_;
    Answers toastAnswers_, promptAnswers_;
    int64_t emailRefusedFrame_ = -1;

    // clang-format off
    REFLECT(MenusUIManager,
            menuPresentation, characterCanvas, logoCanvas, pCamera, mainMenuPanel, customizePanel, stagesPanel, multiplayerPanel, settingsPanel, shopPanel,
            statsPanel, registerScreen, backBtn, statsBtn, faderPanel, playerName, optimization, uiCamera, boardsInfo,
            statsTooltip, statsTooltipTitle, statsTooltipText, boardsTooltip,
            toastPanel, toastText, interactableToast,
            registerPromptPanel, registerPromptPositiveBtn, registerPromptNegativeBtn,
            baseURL, debug)
    // clang-format on
};

}  // namespace driftline
