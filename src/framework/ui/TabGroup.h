#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sequence.h"
#include "framework/ui/TabButton.h"

namespace driftline {

/// Keeps at most one of its tabs selected.
class TabGroup : public Component {
public:
    static constexpr int kNone = -1;

    std::vector<Ref<TabButton>> tabButtons;  ///< When empty, its active descendants.
    int selectedIndex = kNone;
    int queuedSelection = kNone;      ///< Applied when the group is next enabled.
    bool canHaveNoSelection = false;  ///< Pressing the selected tab deselects it.

    REFLECT(TabGroup, tabButtons, selectedIndex, queuedSelection, canHaveNoSelection)

    /// Waits for the tab, or the group, to be active. With `fromEvaluateState` it never deselects.
    void SelectTab(int index, bool fromEvaluateState);
    void EvaluateSelectedTab() { SelectTab(selectedIndex, true); }
    std::string GetSelectedTabName() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TabButton* TabAt(int index) const;
    void HandleTabPressed(int index) { ProcessTabBtnPressed(index, false); }
    void ProcessTabBtnPressed(int index, bool fromEvaluateState);
    Sequence WaitForInitAndSelectTabCR(int index);
};

}  // namespace driftline
