#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "framework/ui/QKScrollView.h"
#include "frontend/stages/StageCell.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {

class MenusUIManager;
class StageSelection;
class StageCellLevelRow;
struct LevelState;
struct SpotState;

/// The recycling list of spots, in `spotIndex` order, each cell with its stages. Career and multiplayer have one each.
class StagesScrollView : public QKScrollView<StageCell, AssetRef<SurfSpotData>> {
public:
    AssetRef<Template> levelRowTemplate;
    std::vector<Color> levelColorGradient;  ///< Header of an open stage, by its position.
    Color levelHeaderLockedColor{0.4f, 0.45f, 0.5f, 1};
    REFLECT_DERIVED(StagesScrollView, QKScrollViewBase, levelRowTemplate, levelColorGradient, levelHeaderLockedColor)

    Ref<MenusUIManager> uiManager;
    Ref<StageSelection> stageUI;

    void DataBind(AssetRef<SurfSpotData>& data, StageCell& cell) override;
    void DataUnbind(StageCell& cell) override;
    StageCell* GetCellForDataIndex(int dataIndex) override;

    void UpdateDataForLiveCells();
    void HandleOnCellStatusChanged(StageCell* cell, bool open);
    void HandleOnCellBtnClicked(StageCell* cell, int index);
    void SimulateCellClicked(int index);
    /// Plays the pending unlocks of the cells wholly in view.
    void ShowUnlockForCells();
    /// The spot on that place of the list, or none.
    const SurfSpotData* SpotAt(int dataIndex) const;

    void OnCreate() override;

private:
    void Listen(StageCell& cell, bool listen);
    void ShowThumbnail(StageCell& cell, const SurfSpotData& spot);
    void ShowLock(StageCell& cell, SpotState& state);
    void ShowProgress(StageCell& cell, const SpotState& state);
    void ShowQuest(StageCell& cell, const SpotState& state);
    /// Ranks online, the best scores and the letters otherwise.
    void ShowMode(StageCell& cell);
    void ShowRanks(StageCell& cell);
    void ClearRows(StageCell& cell);
    void BuildRows(StageCell& cell, SpotState& state);
    void ShowRow(StageCellLevelRow& row, int position, LevelState& state);
};

}  // namespace driftline
