/*
 * Routes presses and outside requests into one selection and tells each tab whether it is the
 * selected one. A request for an inactive tab waits in a sequence while the group is active, and
 * in `queuedSelection` while it is not. A tab's `index` must equal its place in `tabButtons`,
 * since requests look up the place and presses report the index.
 */
#include "framework/ui/TabGroup.h"

#include <utility>

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(TabGroup, EvaluateSelectedTab)

void TabGroup::OnEnable() {
    if (tabButtons.empty()) {
        for (TabButton* tab : GetComponentsInChildren<TabButton>()) tabButtons.emplace_back(tab);
    }
    for (const Ref<TabButton>& tab : tabButtons) {
        if (tab) tab->OnTabButtonPressed.Add(this, &TabGroup::HandleTabPressed);
    }
    // The queue is emptied as it is read, so a selection is applied once. With kNone queued, TabAt
    // finds no tab and the current selection stays.
    SelectTab(std::exchange(queuedSelection, kNone), true);
}

void TabGroup::OnDisable() {
    for (const Ref<TabButton>& tab : tabButtons) {
        if (tab) tab->OnTabButtonPressed.Remove(this, &TabGroup::HandleTabPressed);
    }
}

TabButton* TabGroup::TabAt(int index) const {
    return index >= 0 && index < std::ssize(tabButtons) ? tabButtons[index].Get() : nullptr;
}

void TabGroup::SelectTab(int index, bool fromEvaluateState) {
    const TabButton* tab = TabAt(index);
    if (!tab) return;
    if (tab->Object().IsActive()) {
        ProcessTabBtnPressed(index, fromEvaluateState);
    } else if (Object().IsActive()) {
        StartSequence(WaitForInitAndSelectTabCR(index));
    } else {
        queuedSelection = index;
    }
}

Sequence TabGroup::WaitForInitAndSelectTabCR(int index) {
    while (TabAt(index) && !TabAt(index)->Object().IsActive()) co_await Wait::EndOfFrame();
    // If the tab has gone from the list meanwhile, this does nothing.
    SelectTab(index, false);
}

void TabGroup::ProcessTabBtnPressed(int index, bool fromEvaluateState) {
    const bool deselects = canHaveNoSelection && index == selectedIndex && !fromEvaluateState;
    selectedIndex = deselects ? kNone : index;
    for (const Ref<TabButton>& tab : tabButtons) {
        if (tab) tab->SetTabSelected(!deselects && tab->index == index);
    }
}

std::string TabGroup::GetSelectedTabName() const {
    const TabButton* tab = TabAt(selectedIndex);
    return tab ? tab->GetTabName() : "";
}

}  // namespace driftline
