/*
 * Fills a recycling list with gear, boards, hair, colours or genders, and turns taps on its cells
 * into changes to the surfer. SetItems numbers the items, and binding copies that number, the
 * picture and the worn and lock state into a cell. A tap runs through HandleOnCellSelected to
 * SelectLook, which applies hair, colour and gender at once but merely opens ordinary gear and
 * boards; their button then leads to Equip or Buy. What counts as worn is worked out from the
 * surfer's preferences at binding. A purchase is answered later, when the cell may already hold
 * another item.
 */
#include "frontend/gear/CustomizationScrollView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/save/SaveSystem.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/customization/CustomizationPanel.h"
#include "frontend/customization/StatsPanel.h"
#include "frontend/gear/BoardCell.h"
#include "frontend/gear/BoardData.h"
#include "frontend/gear/BoardsInfo.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"
#include "services/sound/SoundManager.h"

namespace driftline {
namespace {

using enum GearGridCell::CellBtnType;
using GearType = CharacterPrefs::GearType;

/// Room for the button that an open wardrobe cell hangs below itself. A board cell holds its buttons inside.
constexpr float kOpenCellExtraHeight = 140;
constexpr float kFocusDelay = 0.25f;
constexpr float kFocusPadding = 1;
constexpr char kFocusRect[] = "bg";
constexpr float kPurchaseToastSeconds = 0.5f;
constexpr float kSameColour = 0.01f;
constexpr char kUnboundName[] = "UnboundCell";

// Callers need a game manager that already has a surfer.
CharacterVisuals& Surfer() {
    return *GameManager::Instance()->GetSurfer();
}

MenusUIManager* Menus() {
    return MenusUIManager::Instance();
}

void PlayEquip() {
    SoundManager::Play("equip", 1, 1);
}

void ReportEquip(const char* type, const EquipData& item) {
    AnalyticsManager::RegisterItemEquiped(type, std::to_string(item.id), item.displayName);
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the sought text
    // is not replaced again. The sought text must not be empty, since that would match everywhere.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A board is pictured by its deck design; without one, and for all other items, the item's own
// picture serves.
const EquipData& IconSource(const EquipData& item) {
    const auto* board = dynamic_cast<const BoardData*>(&item);
    return board && board->boardDesign ? *board->boardDesign : item;
}

/// Hair colours and skin tones are offered to both genders: where the item has a picture of the surfer's own
/// gender, its tile shows that one.
const AssetRef<Sprite>& IconOf(const EquipData& source, bool surferIsMale) {
    const AssetRef<Sprite>& own = surferIsMale ? source.spriteMale : source.spriteFemale;
    if (dynamic_cast<const ElementColorData*>(&source) && own) return own;
    // Everything else goes by the gender the item is made for, not by the surfer's.
    return source.isFemale ? source.spriteFemale : source.spriteMale;
}

void ShowBoardLabels(const BoardData& board, BoardCell& cell) {
    const BoardsInfo* info = Menus() ? Menus()->boardsInfo.get() : nullptr;
    if (!board.boardType || !info) return;
    if (cell.boardTypeLabel) cell.boardTypeLabel->text = Replace(EnumName(board.boardType->boardType), "_", " ");
    if (cell.boardNameLabel) cell.boardNameLabel->text = board.displayName;
    if (const auto* shape = info->GetBoardShapeInfo(board.boardType->boardShape); shape && cell.tailTypeImage) {
        cell.tailTypeImage->sprite = shape->sprite;
    }
    if (const auto* type = info->GetBoardTypeInfo(board.boardType->boardType); type && cell.goodForXWavesLabel) {
        cell.goodForXWavesLabel->text = Replace(type->description, "<br>", " ");
    }
}

// The cell carries its own copy, from which SelectBoard previews a board without looking up the
// item.
void SetStats(GearGridCell& cell, const Stats& stats) {
    cell.balanceStat = stats.balance;
    cell.speedStat = stats.speed;
    cell.airStat = stats.air;
    cell.handlingStat = stats.handling;
}

}  // namespace

REGISTER_COMPONENT(CustomizationScrollView)
REGISTER_COMPONENT(BoardsScrollView)

SequenceHandle CustomizationScrollView::SetItems(std::vector<EquipData*> items) {
    // The index is stored in the item itself and is its place in the latest list it was put in.
    // BindState, ItemOf and HandlePurchase rely on it to get from item to cell and back.
    for (size_t i = 0; i < items.size(); ++i) items[i]->index = static_cast<int>(i);
    items_ = std::move(items);
    return SetData(items_);
}

// Binding

void CustomizationScrollView::DataBind(EquipData*& data, GearGridCell& cell) {
    // Unsubscribing first keeps a cell that is bound twice in a row from answering a tap twice. It
    // also means that events raised while the state is filled in do not reach the handlers.
    Unsubscribe(cell);
    auto* board = dynamic_cast<BoardData*>(data);
    auto* boardCell = dynamic_cast<BoardCell*>(&cell);
    if (board && boardCell) ShowBoardLabels(*board, *boardCell);
    BindState(data, cell);
    Subscribe(cell, true);
}

void CustomizationScrollView::DataUnbind(GearGridCell& cell) {
    Unsubscribe(cell);
    UnbindState(cell);
}

void CustomizationScrollView::BindState(EquipData* data, GearGridCell& cell) {
    // Named after its item, so that a tutorial can point at "Board-1" or at "Board-1/BuyButton".
    cell.Object().name = data->gearName;
    cell.dataIndex = data->index;
    const EquipData& source = IconSource(*data);
    if (cell.gearImg) cell.gearImg->sprite = IconOf(source, Surfer().IsMale());
    // The answer is written into the item and copied from there, so it must be worked out before
    // the cell reads it.
    CheckIfGearEquiped(data);
    cell.gearEquiped = data->gearEquiped;
    cell.SetItemEquiped(cell.gearEquiped);
    // Has to precede SetItemLocked, because a board cell takes its price from gearData.
    cell.gearData = data;
    Log::Trace("trying to find object: {}", data->gearName);
    // An item without an unlockable state leaves the lock as it is, which is open after
    // UnbindState.
    if (const GameManager::UnlockableState* state = GameManager::Instance()->GetUnlockableState(data->gearName)) {
        cell.SetItemLocked(!state->unlocked);
    }
    cell.gridCellIndex = data->index;
    if (const auto* board = dynamic_cast<const BoardData*>(data)) SetStats(cell, board->BoardStats());
}

void CustomizationScrollView::UnbindState(GearGridCell& cell) {
    // Only boards set stats on binding, so they are cleared here; otherwise a recycled cell would
    // keep those of its former board.
    SetStats(cell, {GearGridCell::kNoStat, GearGridCell::kNoStat, GearGridCell::kNoStat, GearGridCell::kNoStat});
    cell.gridCellIndex = cell.dataIndex = QKGridCell::kUnbound;
    cell.Object().name = kUnboundName;
    if (cell.gearImg) cell.gearImg->sprite = nullptr;
    cell.gearEquiped = false;
    cell.SetItemEquiped(false);
    cell.gearData = nullptr;
    cell.SetItemLocked(false);
}

void CustomizationScrollView::Subscribe(GearGridCell& cell, bool pressEvents) {
    cell.OnSelectionStatusChanged.Add(this, &CustomizationScrollView::HandleOnCellSelected);
    cell.OnCellButtonClicked.Add(this, &CustomizationScrollView::HandleOnCellBtnClicked);
    // Press and release serve the boards tooltip. BoardsScrollView leaves them out.
    if (pressEvents) cell.OnCellButtonPressedDown.Add(this, &CustomizationScrollView::HandleOnCellPressedDown);
}

void CustomizationScrollView::Unsubscribe(GearGridCell& cell) {
    cell.OnSelectionStatusChanged.Remove(this, &CustomizationScrollView::HandleOnCellSelected);
    cell.OnCellButtonClicked.Remove(this, &CustomizationScrollView::HandleOnCellBtnClicked);
    cell.OnCellButtonPressedDown.Remove(this, &CustomizationScrollView::HandleOnCellPressedDown);
}

// Differs from the base class in that it fills in no board labels and does not listen for press
// and release.
void BoardsScrollView::DataBind(EquipData*& data, GearGridCell& cell) {
    Unsubscribe(cell);
    BindState(data, cell);
    Subscribe(cell, false);
}

void BoardsScrollView::DataUnbind(GearGridCell& cell) {
    Unsubscribe(cell);
    UnbindState(cell);
}

// What the surfer wears

void CustomizationScrollView::CheckIfGearEquiped(EquipData* data) {
    // The result goes into the item's own gearEquiped flag; an item of a kind not handled below
    // keeps the flag it had.
    if (!data) return;
    const CharacterPrefs& p = Surfer().CurrentCharPrefs();
    const bool male = Surfer().IsMale();
    if (const auto* gear = dynamic_cast<const GearData*>(data)) {
        const int id = gear->id;
        switch (gear->gearType) {
            case GearType::TEE_AND_SHORTS:
                // The hidden tee stands for wearing none, which the preferences record as a tShirt
                // of -1.
                data->gearEquiped = gear->unlockPoints == EquipData::kHidden
                                        ? p.tShirt == -1
                                        : p.gearType == GearType::TEE_AND_SHORTS && p.tShirt == id;
                return;
            case GearType::SHORTS:
                // Shorts are worn alone or under a tee, so two lists can each have a marked item:
                // with TEE_AND_SHORTS, tShirt 3 and shorts 5, both tee 3 and shorts 5 count as
                // worn.
                data->gearEquiped = (p.gearType == GearType::SHORTS || p.gearType == GearType::TEE_AND_SHORTS) &&
                                    p.shorts == id && male;
                return;
            case GearType::TEE_AND_BIKINI:
                data->gearEquiped = p.gearType == GearType::TEE_AND_BIKINI && p.tShirt == id;
                return;
            case GearType::BIKINI:
                data->gearEquiped = (p.gearType == GearType::BIKINI || p.gearType == GearType::TEE_AND_BIKINI) &&
                                    p.bikini == id && !male;
                return;
            case GearType::BATHING_SUIT:
                data->gearEquiped = p.gearType == GearType::BATHING_SUIT && p.bathingSuit == id && !male;
                return;
            case GearType::WETSUIT: data->gearEquiped = p.gearType == GearType::WETSUIT && p.wetsuit == id; return;
            // NONE marks a gender tile, where a modelType of 1 is male. The tile is marked when
            // its gender is the surfer's.
            case GearType::NONE: data->gearEquiped = (gear->modelType == 1) == male; return;
        }
    } else if (dynamic_cast<const BoardData*>(data)) {
        data->gearEquiped = p.boardID == data->id;
    } else if (const auto* hair = dynamic_cast<const HairData*>(data)) {
        data->gearEquiped = p.hairType == hair->hairIndex;
    } else if (const auto* colour = dynamic_cast<const ElementColorData*>(data)) {
        // Colours are compared by distance, as floating-point values need not match exactly: a
        // difference of 0.005 in one channel still counts as the same hair colour. Skin tones are
        // told apart by their texture.
        data->gearEquiped = colour->isHair ? glm::length(colour->color.ToVector() - p.hairColor.ToVector()) < kSameColour
                                           : colour->skinTexture == p.skinTexture;
    }
}

void CustomizationScrollView::ResetCellSelections() {
    for (GearGridCell* cell : Cells()) cell->SetGearSelected(false);
}

EquipData* CustomizationScrollView::ItemOf(const GearGridCell& cell) const {
    // Gives null when there is no list or the cell's index lies outside it, so callers must test
    // the result.
    const bool listed = data && cell.dataIndex >= 0 && cell.dataIndex < static_cast<int>(data->size());
    return listed ? (*data)[cell.dataIndex] : nullptr;
}

// Clears the mark on the other cells; callers mark the given one themselves. Items without a cell
// need nothing, as BindState works out their state when they get one.
void CustomizationScrollView::MarkOnlyEquiped(GearGridCell& cell) {
    for (GearGridCell* other : Cells()) {
        if (other != &cell) other->SetItemEquiped(false);
    }
}

void CustomizationScrollView::DeselectOthers(const GearGridCell& cell) {
    for (GearGridCell* other : Cells()) {
        if (other != &cell) other->SetGearSelected(false);
    }
}

CustomizationPanel* CustomizationScrollView::Panel() {
    return Object().GetComponentInParent<CustomizationPanel>();
}

// A tap

void CustomizationScrollView::HandleOnCellSelected(GearGridCell& cell, bool) {
    if (EquipData* item = ItemOf(cell)) {
        const bool isGender = dynamic_cast<GearData*>(item) && item->gearType == GearType::NONE;
        // A tap on the current gender stops here, so the character and the lists are not rebuilt
        // for nothing.
        if (isGender && (static_cast<GearData*>(item)->modelType == 1) == Surfer().IsMale()) {
            return DeselectOthers(cell);
        }
        SelectLook(cell, *item);
    }
    // Resized before focusing, so that the scroll can reach the room an open wardrobe cell needs.
    // Board cells need no extra.
    CalculateContentSize(0, dynamic_cast<const BoardCell*>(&cell) ? 0 : kOpenCellExtraHeight);
    FocusCell(cell.dataIndex, kFocusDelay, kFocusPadding, kFocusRect);
}

void CustomizationScrollView::SelectLook(GearGridCell& cell, EquipData& item) {
    // Gear and boards have their own paths, as they may still have to be bought. Hair and colours
    // are put on by the tap itself.
    if (dynamic_cast<GearData*>(&item)) return SelectGear(cell, item);
    if (dynamic_cast<BoardData*>(&item)) return SelectBoard(cell);
    cell.SetItemEquiped(true);
    if (const auto* hair = dynamic_cast<const HairData*>(&item)) {
        Surfer().SetSelectedHairStyle(hair->hairIndex);
        PlayEquip();
        ReportEquip("hair", item);
    } else if (const auto* colour = dynamic_cast<const ElementColorData*>(&item)) {
        PlayEquip();
        ReportEquip(colour->isHair ? "hairColor" : "skinColor", item);
        if (colour->isHair) {
            Surfer().SetSelectedHairColor(colour->color);
        } else {
            Surfer().SetSelectedSkinColor(colour->skinTexture);
        }
    }
    MarkOnlyEquiped(cell);
}

void CustomizationScrollView::SelectGear(GearGridCell& cell, EquipData& item) {
    DeselectOthers(cell);
    if (item.gearType == GearType::NONE) return SelectGender(cell, item);
    // Ordinary gear is just opened here, and its button does the equipping. The hidden item has no
    // such step and acts at once.
    if (item.unlockPoints != EquipData::kHidden) return cell.SetGearSelected(true);
    SelectNoTee(cell);
}

void CustomizationScrollView::SelectGender(GearGridCell& cell, const EquipData& item) {
    // The cast holds because SelectLook sends nothing but GearData this way. The gender is set
    // before the character is rebuilt and the panel reloads its categories.
    GameManager::Instance()->isMale = static_cast<const GearData&>(item).modelType == 1;
    Surfer().BuildChar(true);
    if (CustomizationPanel* panel = Panel()) {
        // Physique_GenderBtnPressed does nothing when its category is the current one, so another
        // category is set first to make it list the genders again.
        panel->currentCategory = CustomizationPanel::CustomizationCategory::BOARDS;
        panel->Physique_GenderBtnPressed();
        panel->LoadAreasForGender();
    }
    cell.SetItemEquiped(true);
    PlayEquip();
    ReportEquip("gender", item);
}

void CustomizationScrollView::SelectNoTee(GearGridCell& cell) {
    CharacterPrefs& p = Surfer().CurrentCharPrefs();
    // Without a tee over shorts there is nothing to take off, and the tap changes nothing.
    if (p.gearType != GearType::TEE_AND_SHORTS) return;
    // The preferences are held by reference, so this alters the surfer's own. The shorts stay on:
    // tShirt 3 with shorts 5 becomes tShirt -1 with gear type SHORTS and shorts 5.
    p.tShirt = -1;
    Surfer().SetSelectedGear(GearType::SHORTS, p.shorts);
    cell.SetItemEquiped(true);
    MarkOnlyEquiped(cell);
}

void CustomizationScrollView::SelectBoard(GearGridCell& cell) {
    cell.SetGearSelected(true);
    DeselectOthers(cell);
    StatsPanel* stats = Menus() ? Menus()->statsPanel.Get() : nullptr;
    if (!stats) return;
    // The board in use has nothing to be compared with, so the plain totals return and replace an
    // earlier preview.
    if (cell.gearEquiped) return stats->UpdateStats();
    stats->SetProspectStatsBoardType(cell.balanceStat, cell.speedStat, cell.airStat, cell.handlingStat);
}

// Its buttons

void CustomizationScrollView::HandleOnCellBtnClicked(GearGridCell& cell, GearGridCell::CellBtnType btnType) {
    EquipData* item = ItemOf(cell);
    if (!item) return;
    const bool isBoardCell = dynamic_cast<BoardCell*>(&cell) != nullptr;
    // For board cells the info button works by press and release instead, in
    // HandleOnCellPressedDown.
    if (btnType == INFO && !isBoardCell) {
        if (Menus()) Menus()->ShowWebView(item->link);
        return;
    }
    if (btnType != EQUIP) return;
    // The same EQUIP click buys when the cell is still locked.
    cell.gearUnlocked ? Equip(cell, *item) : Buy(cell, *item);
}

void CustomizationScrollView::Equip(GearGridCell& cell, EquipData& item) {
    cell.SetItemEquiped(true);
    if (dynamic_cast<GearData*>(&item)) {
        Surfer().SetSelectedGear(item.gearType, item.id);
        PlayEquip();
        ReportEquip("gear", item);
    } else if (dynamic_cast<BoardData*>(&item)) {
        Surfer().SetSelectedBoard(item.id);
        PlayEquip();
        ReportEquip("board", item);
        // Comes after SetSelectedBoard, because UpdateStats looks up the board through the
        // surfer's preferences.
        if (Menus() && Menus()->statsPanel) Menus()->statsPanel->UpdateStats();
    }
    MarkOnlyEquiped(cell);
    // Saved last, when the choice has been made.
    SaveSystem::Save(0);
}

void CustomizationScrollView::Buy(GearGridCell& cell, EquipData& item) {
    NetworkManager* network = NetworkManager::Instance();
    // A second tap before the answer would pay twice.
    if (purchasing_ || !network) return;
    purchasing_ = true;
    // The answer comes later, when the cell may be gone or recycled. The reference can be tested
    // then, and the item pointer tells whether the cell still shows what was bought.
    const Ref<GearGridCell> origin(&cell);
    const EquipData* bought = &item;
    network->SafePurchaseItem(item.gearName, {this, [this, origin, bought](PurchaseError result) {
                                                  HandlePurchase(origin, bought, result);
                                              }});
}

void CustomizationScrollView::HandlePurchase(Ref<GearGridCell> cell, const EquipData* item, PurchaseError result) {
    // Cleared before the result is looked at, so a failed purchase also leaves the way open for
    // another try.
    purchasing_ = false;
    switch (result) {
        case PurchaseError::NotEnoughCoins:
            if (Menus()) Menus()->ShowWarningToast("Not enough coins", kPurchaseToastSeconds);
            return;
        case PurchaseError::ServerError:
            if (Menus()) Menus()->ShowWarningToast("Server error", kPurchaseToastSeconds);
            return;
        case PurchaseError::Ok: break;
        // Other results pass without a message, and the cell stays locked.
        default: return;
    }
    // The hub owns the item now; a cell shows it only if it still holds that item, perhaps after a recycling.
    GearGridCell* shown = cell && cell->gearData == item ? cell.Get() : GetCellForDataIndex(item->index);
    // Tested again, because the looked-up cell can be missing or, after a change of list, hold
    // another item at that index. Buying only unlocks; equipping takes another press.
    if (shown && shown->gearData == item) shown->SetItemLocked(false);
}

void CustomizationScrollView::HandleOnCellPressedDown(GearGridCell& cell, GearGridCell::CellBtnType btnType,
                                                      bool isDown) {
    // The tooltip lasts as long as the button is held. The item comes from the cell itself, and
    // anything but a board in a board cell is ignored.
    const auto* board = dynamic_cast<const BoardData*>(cell.gearData);
    if (btnType != INFO || !dynamic_cast<BoardCell*>(&cell) || !board || !Menus()) return;
    if (isDown) {
        Menus()->ShowBoardsTooltip(cell.Rectangle(), *board);
    } else {
        Menus()->DismissAllTooltips();
    }
}

}  // namespace driftline
