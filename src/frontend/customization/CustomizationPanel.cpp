/*
 * Runs the screen on which a player picks looks and boards. Activate stores the mode, fetches the
 * catalogue, subscribes to the buttons and then opens the first category; the button handlers rely
 * on that catalogue. A category handler chooses the scroll view and the row of sub-buttons, then
 * calls List, which moves the camera, records the category and fills the view a frame later.
 * `currentCategory` makes a repeated press do nothing, so code that needs a fresh list changes it
 * first. Disabling the panel drops the subscriptions and saves.
 */
#include "frontend/customization/CustomizationPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/ActiveButton.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/gear/CustomizationScrollView.h"
#include "frontend/gear/GearGroupData.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

using Category = CustomizationPanel::CustomizationCategory;
using FocusZone = PlayerMenuCamera::FocusZone;
using GearType = CharacterPrefs::GearType;

constexpr float kCharacterFadeSeconds = 0.4f;
// The fade in waits 0.6 s and then takes 0.4 s, so the surfer is fully visible about a second
// after the panel opens.
constexpr float kCharacterFadeInDelay = 0.6f;

void SetShown(const Ref<RectTransform>& area, bool shown) {
    if (area) area->Object().SetActive(shown);
}

void SetShown(const Ref<ActiveButton>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

void SetText(const Ref<TextLabel>& label, const char* text) {
    if (label) label->text = text;
}

}  // namespace

REGISTER_COMPONENT(CustomizationPanel, DoneBtnPressed, Physique_GenderBtnPressed, Physique_SkinBtnPressed,
                   Hair_StyleBtnPressed, Hair_ColorBtnPressed, ShirtsBtnPressed, ShortsBtnPressed, BikinisBtnPressed,
                   WetsuitsBtnPressed, BoardsBtnPressed, GenderSwapped, LoadAreasForGender)

// Opening

void CustomizationPanel::Activate(bool boardTweakStep, bool isCharCreate) {
    isBoardSoloEditing = boardTweakStep;
    isCharacterCreate = isCharCreate;
    gearData_ = GameManager::Instance()->gearData;
    // Both lists have to be filled before StartMode and LoadAreasForGender, which select and show
    // buttons by going through them.
    SubscribeTo(categoryButtons_, {physiqueBtn, hairBtn, shirtsBtn, shortsBtn, bikinisBtn, wetsuitsBtn, boardsBtn},
                &CustomizationPanel::HandleOnCategoryButtonStatusChanged);
    SubscribeTo(subCategoryButtons_, {hairStyleBtn, hairColorBtn, physiqueGenderBtn, physiqueSkinBtn},
                &CustomizationPanel::HandleOnSubCategoryButtonStatusChanged);
    StartMode();
    LoadAreasForGender();
}

void CustomizationPanel::StartMode() {
    // Neither creating a character nor picking a board for a run: the player may browse all that
    // suits the gender, without the title and bottom areas.
    const bool freeChoice = !isCharacterCreate && !isBoardSoloEditing;
    SetShown(bottomArea, !freeChoice);
    SetShown(topTitleArea, !freeChoice);
    SetShown(categoriesPanel, !isBoardSoloEditing);
    if (isBoardSoloEditing) {
        BoardsBtnPressed();
        // BoardsBtnPressed returns at once when boards are already the current category, so the
        // layout it would have set is set again in this branch.
        DisableAllSubPanels();
        SelectOnly(categoryButtons_, boardsBtn, true);
        SetText(topTitleText, "Select board");
        SetText(doneBtnText, "GO surf!");
        ToggleContentContainer(true);
        return;
    }
    // Passing through the boards makes the gender handler run in full.
    currentCategory = Category::BOARDS;
    Physique_GenderBtnPressed();
    SelectOnly(categoryButtons_, physiqueBtn, true);
    if (isCharacterCreate) SetText(topTitleText, "Create character");
    SetText(doneBtnText, "Done");
    ToggleContentContainer(false);
}

void CustomizationPanel::SubscribeTo(Buttons& buttons, std::initializer_list<Ref<ActiveButton>> members,
                                     void (CustomizationPanel::*handler)(ActiveButton&, bool)) {
    // The old members are released before the list is overwritten, so a second Activate doesn't
    // leave a button with the handler added twice.
    UnsubscribeFrom(buttons, handler);
    buttons.assign(members);
    for (const Ref<ActiveButton>& button : buttons) {
        if (button) button->OnSelectionStatusChanged.Add(this, handler);
    }
}

void CustomizationPanel::UnsubscribeFrom(Buttons& buttons, void (CustomizationPanel::*handler)(ActiveButton&, bool)) {
    for (const Ref<ActiveButton>& button : buttons) {
        if (button) button->OnSelectionStatusChanged.Remove(this, handler);
    }
}

// Selects `chosen` and deselects the rest of the group in one pass. Unset buttons are skipped, and
// a `chosen` outside the group leaves the whole group deselected.
void CustomizationPanel::SelectOnly(const Buttons& buttons, const ActiveButton* chosen, bool noInvoke) {
    for (const Ref<ActiveButton>& button : buttons) {
        if (button) button->SetSelected(button.Get() == chosen, noInvoke);
    }
}

void CustomizationPanel::HandleOnCategoryButtonStatusChanged(ActiveButton& btn, bool) {
    SelectOnly(categoryButtons_, &btn, false);
}

void CustomizationPanel::HandleOnSubCategoryButtonStatusChanged(ActiveButton& btn, bool) {
    SelectOnly(subCategoryButtons_, &btn, false);
}

void CustomizationPanel::LoadAreasForGender() {
    const bool male = IsMale();
    if (hairIconObj) hairIconObj->sprite = male ? maleHairIcon : femaleHairIcon;
    for (const Ref<ActiveButton>& button : categoryButtons_) {
        // Creation offers hair and physique, board picking offers boards, and free choice starts
        // from the full set, which the gender then narrows.
        const bool offered = isCharacterCreate    ? button == hairBtn || button == physiqueBtn
                             : isBoardSoloEditing ? button == boardsBtn
                                                  : true;
        SetShown(button, offered);
    }
    // Without this return, the gender lines below would bring back clothing buttons that the mode
    // has just hidden.
    if (isCharacterCreate || isBoardSoloEditing) return;
    // In free choice a man gets shirts and shorts and a woman gets bikinis; the other categories
    // stay for both.
    SetShown(shirtsBtn, male);
    SetShown(shortsBtn, male);
    SetShown(bikinisBtn, !male);
}

void CustomizationPanel::GenderSwapped() {
    // If PHYSIQUE_GENDER were still current, the next call would return without listing anything.
    // Any other category would do here.
    currentCategory = Category::BOARDS;
    Physique_GenderBtnPressed();
    LoadAreasForGender();
}

// Categories

void CustomizationPanel::Physique_GenderBtnPressed() {
    if (currentCategory == Category::PHYSIQUE_GENDER) return;
    // The scroll view has to be chosen before List, which resets and later fills whichever one is
    // current.
    ToggleContentContainer(false);
    ShowSubPanel(*physiqueSubBtns, *physiqueGenderBtn);
    List(Category::PHYSIQUE_GENDER, FocusZone::NONE, gearData_->GetAllGenders());
}

void CustomizationPanel::Physique_SkinBtnPressed() {
    if (currentCategory == Category::PHYSIQUE_SKIN_TONE) return;
    // The physique row opens together with the gear scroll view, so only the list changes here.
    List(Category::PHYSIQUE_SKIN_TONE, FocusZone::NONE, gearData_->GetAllSkinColors());
}

void CustomizationPanel::Hair_StyleBtnPressed() {
    if (currentCategory == Category::HAIR_STYLE) return;
    ToggleContentContainer(false);
    ShowSubPanel(*hairSubBtns, *hairStyleBtn);
    // Styles are listed for the gender shown at this moment; the colours below are shared by both.
    List(Category::HAIR_STYLE, FocusZone::HEAD, gearData_->GetAllHairStyles(IsMale()));
}

void CustomizationPanel::Hair_ColorBtnPressed() {
    if (currentCategory == Category::HAIR_COLOR) return;
    List(Category::HAIR_COLOR, FocusZone::HEAD, gearData_->GetAllHairColors());
}

void CustomizationPanel::ShirtsBtnPressed() {
    ShowClothing(Category::SHIRTS, GearType::TEE_AND_BIKINI, true);
}

void CustomizationPanel::ShortsBtnPressed() {
    ShowClothing(Category::SHORTS, GearType::SHORTS, true);
}

void CustomizationPanel::BikinisBtnPressed() {
    ShowClothing(Category::BIKINIS, GearType::BIKINI, false);
}

void CustomizationPanel::WetsuitsBtnPressed() {
    // Wetsuits are offered to both genders, so the gender is asked for here, where shorts and
    // bikinis have it fixed.
    ShowClothing(Category::WETSUITS, GearType::WETSUIT, IsMale());
}

void CustomizationPanel::BoardsBtnPressed() {
    if (currentCategory == Category::BOARDS) return;
    ToggleContentContainer(true);
    DisableAllSubPanels();
    const MenusUIManager* menus = UiManager();
    // On the BOARD_EDIT panel the camera gets no focus zone; elsewhere, or without a menu manager,
    // it goes to the board.
    const bool choosingForRun = menus && menus->CurrentPanel() == MenuPanel::BOARD_EDIT;
    List(Category::BOARDS, choosingForRun ? FocusZone::NONE : FocusZone::BOARD, gearData_->GetAllBoards());
}

// Shared path of the clothing categories: they use the gear scroll view and have no row of
// sub-buttons, so one left open by hair or physique is closed.
void CustomizationPanel::ShowClothing(CustomizationCategory category, GearType gearType, bool isMale) {
    if (currentCategory == category) return;
    ToggleContentContainer(false);
    DisableAllSubPanels();
    List(category, FocusZone::NONE, gearData_->GetAllGearGroup(gearType, isMale));
}

void CustomizationPanel::List(CustomizationCategory category, FocusZone focus, std::vector<EquipData*> items) {
    Focus(focus);
    // The items arrive a frame later, while the selection and the scroll position are reset at
    // once. The list is moved, so `items` must not be used after this line.
    StartSequence(DelayedDataSet(std::move(items)));
    currentCategory = category;
    if (!currentScrollView) return;
    currentScrollView->ResetCellSelections();
    currentScrollView->ResetScroll();
}

void CustomizationPanel::Focus(FocusZone focus) {
    if (playerCamera) playerCamera->FocusCameraZone(focus);
}

// Takes the list by value so that the sequence owns it across the wait, when the caller's argument
// is gone.
Sequence CustomizationPanel::DelayedDataSet(std::vector<EquipData*> itemsData) {
    co_await Wait::Frame();
    // The view is looked up after the wait, so the items go to the one that is current by then.
    if (currentScrollView) currentScrollView->SetItems(std::move(itemsData));
}

// Layout

void CustomizationPanel::ToggleContentContainer(bool isBoards) {
    if (boardsScroll) boardsScroll->Object().SetActive(isBoards);
    if (gearScroll) gearScroll->Object().SetActive(!isBoards);
    currentScrollView = isBoards ? boardsScroll : gearScroll;
    isBoardsContent = isBoards;
}

void CustomizationPanel::DisableAllSubPanels() {
    SetShown(extraBtnsParent, false);
    SetShown(hairSubBtns, false);
    SetShown(physiqueSubBtns, false);
}

void CustomizationPanel::ShowSubPanel(RectTransform& row, ActiveButton& first) {
    // Closing everything first leaves one row open at most; the shared parent has to be switched
    // on again for the row to be seen.
    DisableAllSubPanels();
    SetShown(extraBtnsParent, true);
    row.Object().SetActive(true);
    SelectOnly(subCategoryButtons_, &first, true);
}

bool CustomizationPanel::IsMale() const {
    // The surfer on screen decides, so an override look counts too; the game manager's flag stands
    // in while there is no surfer.
    const CharacterVisuals* surfer = GameManager::Instance()->GetSurfer();
    return surfer ? surfer->IsMale() : GameManager::Instance()->isMale;
}

// Closing

void CustomizationPanel::DoneBtnPressed() {
    MenusUIManager* menus = UiManager();
    if (!menus) return;
    if (isCharacterCreate) {
        // Set before the menu steps back and the save runs, so both already find the character
        // created. Creation ends here without looking at the game mode.
        GameManager::Instance()->hasPlayerCreatedCharacter = true;
        menus->BackBtnPressed();
        SaveSystem::Save(0);
        return;
    }
    switch (GameManager::Instance()->gameMode) {
        case GameMode::CAREER: return menus->GoToSurfAction(nullptr);
        case GameMode::MULTIPLAYER: return menus->GoToMultiplayerScreenAction();
        // Quick surf has no next screen to go to from here, so the button leaves the panel as it
        // is.
        case GameMode::QUICK_SURF: return;
    }
}

void CustomizationPanel::OnEnable() {
    if (MenusUIManager* menus = UiManager()) {
        menus->OffsetCharToLeft(false);
        menus->FadeCharacter(MenusUIManager::FadeType::IN, kCharacterFadeSeconds, {}, kCharacterFadeInDelay);
    }
}

void CustomizationPanel::OnDisable() {
    MenusUIManager* menus = UiManager();
    const MenuPanel next = menus ? menus->CurrentPanel() : MenuPanel::MAIN_MENU;
    // The surfer stays in view on the way to GO_SURF or MULTIPLAYR and fades out for other panels.
    // Without a menu manager there is nothing to fade with.
    if (menus && next != MenuPanel::GO_SURF && next != MenuPanel::MULTIPLAYR) {
        menus->FadeCharacter(MenusUIManager::FadeType::OUT, kCharacterFadeSeconds);
    }
    // A disabled panel no longer reacts to its buttons; Activate has to run again before the
    // selection handlers work.
    UnsubscribeFrom(categoryButtons_, &CustomizationPanel::HandleOnCategoryButtonStatusChanged);
    UnsubscribeFrom(subCategoryButtons_, &CustomizationPanel::HandleOnSubCategoryButtonStatusChanged);
    // Saves however the panel was left, so choices are kept without a press on Done.
    SaveSystem::Save(0);
}

}  // namespace driftline
