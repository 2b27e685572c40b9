/*
 * Keeps a board cell's buttons, label, icon and animator in step with two flags, whether the board
 * is worn and whether it is unlocked. Both setters store their flag first and then call
 * ShowEquipButton, which reads the worn one.
 */
#include "frontend/gear/BoardCell.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/tween/Tweens.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/gear/EquipData.h"

namespace driftline {
namespace {

constexpr Vector3 kEquipPunch{0.4f, 0.4f, 0};
constexpr float kEquipPunchSeconds = 0.1f;
constexpr float kEquipPunchDelay = 0.1f;
constexpr int kEquipPunchVibrato = 2;
constexpr float kEquipPunchElasticity = 0.6f;

void Show(CanvasGroup* group, bool shown, bool interactable = true) {
    if (!group) return;
    group->Object().SetActive(shown);
    group->interactable = interactable;
}

}  // namespace

REGISTER_COMPONENT(BoardCell, BuyBtnPressed, EquipBtnPressed, InfoBtnPressed, DeselectCell, InfoButtonHeldDown)

void BoardCell::SetItemEquiped(bool equiped) {
    if (equipedIcon) equipedIcon->SetActive(equiped);
    gearEquiped = equiped;
    if (equiped) {
        PunchEquipedIcon();
        // Putting a board on ends its selection, as there is nothing left to compare or equip.
        if (cellSelected) SetGearSelected(false);
    }
    ShowEquipButton();
    if (Anim()) Anim()->SetBool("Unlocked", gearUnlocked);
}

void BoardCell::SetItemLocked(bool locked) {
    // The price comes from gearData, so the cell must have its item before it is locked.
    if (locked && buyPriceLabel && gearData) buyPriceLabel->text = std::to_string(gearData->price);
    gearUnlocked = !locked;
    ShowEquipButton();
    Show(buyBtn, locked);
    // The buy and equip buttons swap places: one is active exactly when the other is not, where
    // both exist.
    if (equipBtn) equipBtn->Object().SetActive(!locked);
    if (Anim()) Anim()->SetBool("Unlocked", gearUnlocked);
}

void BoardCell::ShowEquipButton() {
    if (equipBtnLabel) equipBtnLabel->text = gearEquiped ? "Equiped" : "Equip";
    if (equipBtn) equipBtn->interactable = !gearEquiped;
    if (Anim()) Anim()->SetBool("Equiped", gearEquiped);
}

void BoardCell::PunchEquipedIcon() {
    if (!equipedIcon) return;
    // Starts from full size each time, whatever scale an earlier punch left behind.
    equipedIcon->SetLocalScale(Vector3(1));
    Widget* icon = equipedIcon->GetComponent<Widget>();
    if (!icon) return;
    Tweens::PunchScale(*icon, kEquipPunch, kEquipPunchSeconds, kEquipPunchVibrato, kEquipPunchElasticity)->delay =
        kEquipPunchDelay;
}

}  // namespace driftline
