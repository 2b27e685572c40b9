#pragma once

#include <initializer_list>
#include <vector>

#include "engine/assets/Asset.h"
#include "frontend/character/CharacterPrefs.h"
#include "frontend/customization/PlayerMenuCamera.h"
#include "frontend/menu/UIPanel.h"

namespace driftline {

class ActiveButton;
class CustomizationScrollView;
class GearGroupData;
class Image;
class RectTransform;
class Sprite;
class TextLabel;
struct EquipData;

/// The screen on which the player shapes their surfer and picks gear. It chooses what is listed; the lists themselves
/// equip and buy.
class CustomizationPanel : public UIPanel {
public:
    enum class CustomizationCategory {
        PHYSIQUE_GENDER,
        PHYSIQUE_SKIN_TONE,
        HAIR_STYLE,
        HAIR_COLOR,
        SHIRTS,
        SHORTS,
        WETSUITS,
        BIKINIS,
        BATHING_SUITS,
        BOARDS,
    };

    Ref<RectTransform> categoriesPanel;
    Ref<ActiveButton> physiqueBtn, hairBtn, shirtsBtn, wetsuitsBtn, boardsBtn, shortsBtn, bikinisBtn;
    AssetRef<Sprite> maleHairIcon, femaleHairIcon;
    Ref<Image> hairIconObj;
    Ref<RectTransform> extraBtnsParent, hairSubBtns, physiqueSubBtns;
    Ref<ActiveButton> hairStyleBtn, hairColorBtn, physiqueGenderBtn, physiqueSkinBtn;
    Ref<PlayerMenuCamera> playerCamera;
    Ref<CustomizationScrollView> gearScroll, boardsScroll;
    Ref<RectTransform> bottomArea, topTitleArea;
    Ref<TextLabel> doneBtnText, topTitleText;
    REFLECT(CustomizationPanel, categoriesPanel, physiqueBtn, hairBtn, shirtsBtn, wetsuitsBtn, boardsBtn, shortsBtn,
            bikinisBtn, maleHairIcon, femaleHairIcon, hairIconObj, extraBtnsParent, hairSubBtns, physiqueSubBtns,
            hairStyleBtn, hairColorBtn, physiqueGenderBtn, physiqueSkinBtn, playerCamera, gearScroll, boardsScroll,
            bottomArea, topTitleArea, doneBtnText, topTitleText)

    Ref<CustomizationScrollView> currentScrollView;
    /// Outlasts the panel's closing.
    CustomizationCategory currentCategory = CustomizationCategory::PHYSIQUE_GENDER;
    bool isBoardSoloEditing = false;  ///< The choice of a board before a run.
    bool isCharacterCreate = false;
    bool isBoardsContent = false;

    /// With neither flag, every category is offered.
    void Activate(bool boardTweakStep, bool isCharCreate);
    void DoneBtnPressed();

    // Each does nothing when its category is the current one.
    void Physique_GenderBtnPressed();
    void Physique_SkinBtnPressed();
    void Hair_StyleBtnPressed();
    void Hair_ColorBtnPressed();
    void ShirtsBtnPressed();
    void ShortsBtnPressed();
    void BikinisBtnPressed();
    void WetsuitsBtnPressed();
    void BoardsBtnPressed();

    /// Lists the genders afresh, and offers the categories of the current one.
    void GenderSwapped();
    void LoadAreasForGender();

    void OnEnable() override;
    void OnDisable() override;

private:
    using Buttons = std::vector<Ref<ActiveButton>>;

    void HandleOnCategoryButtonStatusChanged(ActiveButton& btn, bool state);
    void HandleOnSubCategoryButtonStatusChanged(ActiveButton& btn, bool state);
    void ToggleContentContainer(bool isBoards);
    void DisableAllSubPanels();
    /// Shows one row of sub-categories, with its first button marked.
    void ShowSubPanel(RectTransform& row, ActiveButton& first);
    void ShowClothing(CustomizationCategory category, CharacterPrefs::GearType gearType, bool isMale);
    /// The common end of every category handler.
    void List(CustomizationCategory category, PlayerMenuCamera::FocusZone focus, std::vector<EquipData*> items);
    void Focus(PlayerMenuCamera::FocusZone focus);
    void SubscribeTo(Buttons& buttons, std::initializer_list<Ref<ActiveButton>> members,
                     void (CustomizationPanel::*handler)(ActiveButton&, bool));
    void UnsubscribeFrom(Buttons& buttons, void (CustomizationPanel::*handler)(ActiveButton&, bool));
    static void SelectOnly(const Buttons& buttons, const ActiveButton* chosen, bool noInvoke);
    void StartMode();
    bool IsMale() const;
    Sequence DelayedDataSet(std::vector<EquipData*> itemsData);

    AssetRef<GearGroupData> gearData_;
    Buttons categoryButtons_;
    Buttons subCategoryButtons_;
};

}  // namespace driftline
