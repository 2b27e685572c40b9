/*
 * Turns taps into events for its subscribers and drives the Animator's Selected, Locked and
 * Equipped flags from the cell's own fields. A tap changes no state here: it only raises
 * OnSelectionStatusChanged, and the cell opens once SetGearSelected is called. Without an Animator
 * the setters still keep the fields current.
 */
#include "frontend/gear/GearGridCell.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/gear/EquipData.h"

namespace driftline {

REGISTER_COMPONENT(GearGridCell, BuyBtnPressed, EquipBtnPressed, InfoBtnPressed, DeselectCell)

void GearGridCell::OnCreate() {
    anim_ = GetComponent<Animator>();
}

void GearGridCell::SetOptionSelected(bool active) {
    if (active && OnSelectionStatusChanged.HasHandlers()) OnSelectionStatusChanged.Raise(*this, true);
}

void GearGridCell::SetGearSelected(bool active) {
    cellSelected = active;
    // Its buttons reach over the neighbours below.
    if (active) Object().SetAsLastSibling();
    if (anim_) anim_->SetBool("Selected", active);
}

void GearGridCell::SetItemEquiped(bool equiped) {
    gearEquiped = equiped;
    // Putting on an open item closes its cell; a closed one skips the call.
    if (equiped && cellSelected) SetGearSelected(false);
    if (!anim_) return;
    anim_->SetBool("Locked", !gearUnlocked);
    anim_->SetBool("Equipped", gearEquiped);
}

void GearGridCell::SetItemLocked(bool locked) {
    // The price is read at this moment, so gearData has to be set first: a locked item priced 250
    // reads "Buy 250", but without gearData the label falls back to "Equip".
    if (equipBtnLabel) equipBtnLabel->text = locked && gearData ? fmt::format("Buy {}", gearData->price) : "Equip";
    gearUnlocked = !locked;
    if (!anim_) return;
    anim_->SetBool("Locked", locked);
    anim_->SetBool("Equipped", gearEquiped);
}

void GearGridCell::InfoBtnPressed() {
    Log::Info("Info Btn Pressed");
    CallOnCellButtonClicked(CellBtnType::INFO);
}

void GearGridCell::CallOnCellButtonClicked(CellBtnType type) {
    if (OnCellButtonClicked.HasHandlers()) OnCellButtonClicked.Raise(*this, type);
}

void GearGridCell::CallOnCellButtonPressedDown(bool isDown, CellBtnType type) {
    if (OnCellButtonPressedDown.HasHandlers()) OnCellButtonPressedDown.Raise(*this, type, isDown);
}

}  // namespace driftline
