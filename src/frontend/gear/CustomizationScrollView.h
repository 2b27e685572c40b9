#pragma once

#include <vector>

#include "framework/ui/QKScrollView.h"
#include "frontend/gear/GearGridCell.h"
#include "services/network/NetworkTypes.h"

namespace driftline {

class CharacterVisuals;
class CustomizationPanel;

/// A grid of catalogue items in the customization panel: clothing, hair, skin and genders, or boards. A tap tries
/// hair, colours and genders on at once and opens the rest; an open cell's button equips or buys.
class CustomizationScrollView : public QKScrollView<GearGridCell, EquipData*> {
public:
    REFLECT_DERIVED(CustomizationScrollView, QKScrollViewBase)

    /// The list lives here, so its items stay listed as long as they show. Each item's `index` becomes its place.
    SequenceHandle SetItems(std::vector<EquipData*> items);

    void DataBind(EquipData*& data, GearGridCell& cell) override;
    void DataUnbind(GearGridCell& cell) override;

    /// Writes the item's `gearEquiped` from the look the menu surfer wears.
    virtual void CheckIfGearEquiped(EquipData* data);
    void ResetCellSelections();

    virtual void HandleOnCellSelected(GearGridCell& cell, bool state);
    virtual void HandleOnCellBtnClicked(GearGridCell& cell, GearGridCell::CellBtnType btnType);
    void HandleOnCellPressedDown(GearGridCell& cell, GearGridCell::CellBtnType btnType, bool isDown);

protected:
    EquipData* ItemOf(const GearGridCell& cell) const;
    void Subscribe(GearGridCell& cell, bool pressEvents);
    void Unsubscribe(GearGridCell& cell);
    void BindState(EquipData* data, GearGridCell& cell);
    void UnbindState(GearGridCell& cell);

private:
    void SelectGear(GearGridCell& cell, EquipData& item);
    void SelectGender(GearGridCell& cell, const EquipData& item);
    void SelectNoTee(GearGridCell& cell);
    void SelectBoard(GearGridCell& cell);
    void SelectLook(GearGridCell& cell, EquipData& item);
    void Equip(GearGridCell& cell, EquipData& item);
    void Buy(GearGridCell& cell, EquipData& item);
    void HandlePurchase(Ref<GearGridCell> cell, const EquipData* item, PurchaseError result);
    void MarkOnlyEquiped(GearGridCell& cell);
    void DeselectOthers(const GearGridCell& cell);
    CustomizationPanel* Panel();

    std::vector<EquipData*> items_;
    bool purchasing_ = false;
};

/// The same grid over boards, without their labels or the tooltip of a held info button.
class BoardsScrollView : public CustomizationScrollView {
public:
    REFLECT_DERIVED(BoardsScrollView, CustomizationScrollView)

    void DataBind(EquipData*& data, GearGridCell& cell) override;
    void DataUnbind(GearGridCell& cell) override;
};

}  // namespace driftline
