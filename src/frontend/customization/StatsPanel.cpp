#include "frontend/customization/StatsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/customization/StatsNode.h"
#include "frontend/customization/SurferStats.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

struct StatRow {
    float Stats::*stat;
    Ref<StatsNode> StatsPanel::*node;
    Ref<RectTransform> StatsPanel::*info;
    const char* title;
    const char* text;
};

constexpr StatRow kRows[] = {
    {&Stats::balance, &StatsPanel::balanceNode, &StatsPanel::balanceInfo, "Balance",
     "Influences how well you handle pipes"},
    {&Stats::speed, &StatsPanel::speedNode, &StatsPanel::speedInfo, "Speed", "Helps you accelerate faster"},
    {&Stats::air, &StatsPanel::airNode, &StatsPanel::airInfo, "Air", "Makes you jump higher"},
    {&Stats::handling, &StatsPanel::handlingNode, &StatsPanel::handleInfo, "Handling", "Influences how fast you turn"},
};

SurferStats* PlayerStats() {
    return GameManager::Instance() ? GameManager::Instance()->stats.Get() : nullptr;
}

}  // namespace

void StatsPanel::UpdateStats() {
    SurferStats* stats = PlayerStats();
    if (!stats) return;
    stats->SyncStats();
    const Stats combined = stats->Combined();
    Log::Trace("Stats: {} {} {} {}", combined.balance, combined.speed, combined.air, combined.handling);
    for (const StatRow& row : kRows) {
        (this->*row.node)->SetStat(combined.*row.stat, combined.*row.stat, StatsNode::NumberState::NONE);
    }
}

void StatsPanel::SetProspectStatsBoardType(float balance, float speed, float air, float handling) {
    using enum StatsNode::NumberState;
    const SurferStats* stats = PlayerStats();
    if (!stats) return;
    const Stats board{balance, speed, air, handling};
    for (const StatRow& row : kRows) {
        const float current = stats->Combined().*row.stat;
        const float own = stats->NoBoard().*row.stat;
        const float prospect = own + board.*row.stat;
        const auto state = current > prospect ? NEGATIVE : current < prospect ? POSITIVE : NONE;
        (this->*row.node)->SetStat(state == POSITIVE ? current : own, prospect, state);
    }
}

void StatsPanel::TogglePanel(bool active, float delay) {
    // The last request wins: a delayed opening must not outlive the screen that asked for it.
    StopSequence(togglePanelCR_);
    togglePanelCR_ = StartSequence(TogglePanelCR(active, delay));
}

Sequence StatsPanel::TogglePanelCR(bool active, float delay) {
    const Ref<Animator> anim = GetComponent<Animator>();
    if (!anim) co_return;
    co_await Wait::RealSeconds(delay);
    isOpen = active;
    anim->SetBool("Open", isOpen);
    if (statsBtnAnim) statsBtnAnim->SetBool("Open", isOpen);
}

void StatsPanel::InfoBtnPressed(int index) {
    MenusUIManager& menus = *MenusUIManager::Instance();
    if (index < 0 || index >= std::ssize(kRows)) return menus.ShowStatsTooltip(*GetComponent<RectTransform>(), "", "");
    const StatRow& row = kRows[index];
    menus.ShowStatsTooltip(*(this->*row.info), row.title, row.text);
}

void StatsPanel::InfoBtnReleased(int /*index*/) {
    MenusUIManager::Instance()->DismissAllTooltips();
}

REGISTER_COMPONENT(StatsPanel, StatsBtnPressed, InfoBtnPressed, InfoBtnReleased)

}  // namespace driftline
