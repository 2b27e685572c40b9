#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Event.h"
#include "framework/ui/QKGridCell.h"

namespace driftline {

class Animator;
struct EquipData;

/// One item of a gear list: its icon, and whether the surfer wears it and the player owns it. A tap opens it; its
/// buttons equip or buy.
class GearGridCell : public QKGridCell {
public:
    enum class CellBtnType { BUY, EQUIP, INFO };
    REFLECT_NESTED_ENUM(CellBtnType, BUY, EQUIP, INFO)

    static constexpr float kNoStat = -1;

    Ref<Image> gearImg;
    Ref<SceneObject> equipedIcon;  ///< Shown on a worn board.
    Ref<TextLabel> equipBtnLabel;
    Ref<CanvasGroup> equipBtn, buyBtn, infoBtn;
    REFLECT_DERIVED(GearGridCell, QKGridCell, gearImg, equipedIcon, equipBtnLabel, equipBtn, buyBtn, infoBtn)

    bool cellSelected = false;  ///< Open, with its buttons.
    bool gearEquiped = false;
    bool gearUnlocked = false;
    EquipData* gearData = nullptr;
    float balanceStat = kNoStat, speedStat = kNoStat, airStat = kNoStat, handlingStat = kNoStat;

    Event<GearGridCell&, bool> OnSelectionStatusChanged;
    Event<GearGridCell&, CellBtnType> OnCellButtonClicked;
    Event<GearGridCell&, CellBtnType, bool> OnCellButtonPressedDown;

    /// Only a tap announces itself; closing is silent.
    virtual void SetOptionSelected(bool active);
    virtual void SetGearSelected(bool active);
    virtual void SetItemEquiped(bool equiped);
    virtual void SetItemLocked(bool locked);
    virtual void InfoBtnPressed();

    void BuyBtnPressed() { CallOnCellButtonClicked(CellBtnType::BUY); }
    void EquipBtnPressed() { CallOnCellButtonClicked(CellBtnType::EQUIP); }
    void DeselectCell() { SetOptionSelected(false); }

    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override { SetOptionSelected(true); }

protected:
    void CallOnCellButtonClicked(CellBtnType type);
    void CallOnCellButtonPressedDown(bool isDown, CellBtnType type);
    Animator* Anim() const { return anim_; }

private:
    Ref<Animator> anim_;
};

}  // namespace driftline
