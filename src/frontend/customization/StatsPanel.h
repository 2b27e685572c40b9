#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;
class RectTransform;
class StatsNode;

/// The sliding panel with the surfer's four stats.
class StatsPanel : public Component {
public:
    bool isOpen = false;
    Ref<StatsNode> balanceNode, speedNode, airNode, handlingNode;
    Ref<RectTransform> balanceInfo, speedInfo, airInfo, handleInfo;  ///< Where the tooltips point.
    Ref<Animator> statsBtnAnim;
    REFLECT(StatsPanel, isOpen, balanceNode, speedNode, airNode, handlingNode, balanceInfo, speedInfo, airInfo,
            handleInfo, statsBtnAnim)

    void UpdateStats();
    /// Shows what a board with these stats would change.
    void SetProspectStatsBoardType(float balance, float speed, float air, float handling);

    void TogglePanel() { TogglePanel(!isOpen, 0); }
    /// After `delay` real seconds, and never within this frame.
    void TogglePanel(bool active, float delay);
    void StatsBtnPressed() { TogglePanel(); }

    /// Balance, speed, air and handling are 0 to 3.
    void InfoBtnPressed(int index);
    void InfoBtnReleased(int index);

    void OnCreate() override;
    void OnStart() override { UpdateStats(); }

private:
    Sequence TogglePanelCR(bool active, float delay);

    Ref<Animator> anim_;
    SequenceHandle togglePanelCR_;
};

}  // namespace driftline
