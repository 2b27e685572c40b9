#pragma once

#include "frontend/gear/GearGridCell.h"

namespace driftline {

/// A board of the boards list, with its type, name, tail and what it is good for.
class BoardCell : public GearGridCell {
public:
    Ref<TextLabel> buyPriceLabel;
    Ref<TextLabel> boardTypeLabel;
    Ref<TextLabel> boardNameLabel;
    Ref<TextLabel> goodForXWavesLabel;
    Ref<Image> tailTypeImage;
    REFLECT_DERIVED(BoardCell, GearGridCell, buyPriceLabel, boardTypeLabel, boardNameLabel, goodForXWavesLabel,
                    tailTypeImage)

    void SetGearSelected(bool active) override { cellSelected = active; }
    void SetItemEquiped(bool equiped) override;
    void SetItemLocked(bool locked) override;
    /// Bound to the info button's press and release.
    void InfoButtonHeldDown(bool isDown) { CallOnCellButtonPressedDown(isDown, CellBtnType::INFO); }

private:
    void ShowEquipButton();
    void PunchEquipedIcon();
};

}  // namespace driftline
