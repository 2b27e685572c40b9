/*
 * Feeds four stat bars from the surfer's stats, slides the panel open and shut, and explains a
 * stat in a tooltip. UpdateStats synchronises with the board in use and shows plain totals, while
 * SetProspectStatsBoardType compares those totals with what another board would give. Both do
 * nothing until the game manager has its stats.
 */
#include "frontend/customization/StatsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/customization/StatsNode.h"
#include "frontend/customization/SurferStats.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

struct Tip {
    const char* title;
    const char* text;
};

// The order is the index that InfoBtnPressed takes, and must match its list of issuers.
constexpr Tip kTips[] = {
    {"Balance", "Influences how well you handle pipes"},
    {"Speed", "Helps you accelerate faster"},
    {"Air", "Makes you jump higher"},
    {"Handling", "Influences how fast you turn"},
};

using State = StatsNode::NumberState;

// The front bar gets the smaller part, so the rear one shows the difference. With 2.5 of the
// surfer's own and 5 combined, a board of 4 gives 6.5: positive, 5 in front of 6.5. A board of 1
// gives 3.5: negative, 2.5 in front of 3.5.
void Preview(StatsNode* node, float board, float combined, float noBoard) {
    const float prospect = noBoard + board;
    const State state = combined > prospect ? State::NEGATIVE : combined == prospect ? State::NONE : State::POSITIVE;
    if (node) node->SetStat(state == State::POSITIVE ? combined : noBoard, prospect, state);
}

}  // namespace

REGISTER_COMPONENT(StatsPanel, UpdateStats, StatsBtnPressed, InfoBtnPressed, InfoBtnReleased)

void StatsPanel::OnCreate() {
    anim_ = GetComponent<Animator>();
}

void StatsPanel::UpdateStats() {
    SurferStats* stats = GameManager::Instance() ? GameManager::Instance()->stats.Get() : nullptr;
    if (!stats) return;
    // Must come before Combined, which adds up whatever board stats were copied last.
    stats->SyncStats();
    const Stats shown = stats->Combined();
    Log::Trace("Stats: balance {} speed {} air {} handling {}", shown.balance, shown.speed, shown.air,
               shown.handling);
    const std::pair<StatsNode*, float> bars[] = {
        {balanceNode, shown.balance}, {speedNode, shown.speed}, {airNode, shown.air}, {handlingNode, shown.handling}};
    for (const auto& [node, value] : bars) {
        if (node) node->SetStat(value, value, State::NONE);
    }
}

void StatsPanel::SetProspectStatsBoardType(float balance, float speed, float air, float handling) {
    SurferStats* stats = GameManager::Instance() ? GameManager::Instance()->stats.Get() : nullptr;
    if (!stats) return;
    // No synchronising here: the stats last taken from the board in use are what the other board
    // is measured against.
    const Stats combined = stats->Combined();
    const Stats noBoard = stats->NoBoard();
    Preview(balanceNode, balance, combined.balance, noBoard.balance);
    Preview(speedNode, speed, combined.speed, noBoard.speed);
    Preview(airNode, air, combined.air, noBoard.air);
    Preview(handlingNode, handling, combined.handling, noBoard.handling);
}

void StatsPanel::TogglePanel(bool active, float delay) {
    // The no-argument TogglePanel reads isOpen when called, but the sequence changes it after the
    // wait, so two calls within one frame both ask for the same state.
    togglePanelCR_ = StartSequence(TogglePanelCR(active, delay));
}

Sequence StatsPanel::TogglePanelCR(bool active, float delay) {
    if (!anim_) co_return;
    co_await Wait::RealSeconds(delay);
    // A wait of no time still ends on a later frame.
    isOpen = active;
    anim_->SetBool("Open", active);
    if (statsBtnAnim) statsBtnAnim->SetBool("Open", isOpen);
}

void StatsPanel::InfoBtnPressed(int index) {
    MenusUIManager* menus = MenusUIManager::Instance();
    if (!menus) return;
    const Ref<RectTransform> issuers[] = {balanceInfo, speedInfo, airInfo, handleInfo};
    // The range is tested first, because the last test already indexes the array. A bad index or
    // an unset anchor asks for an empty tooltip.
    if (index < 0 || index >= static_cast<int>(std::size(kTips)) || !issuers[index]) {
        return menus->ShowStatsTooltip(nullptr, "", "");
    }
    menus->ShowStatsTooltip(issuers[index], kTips[index].title, kTips[index].text);
}

void StatsPanel::InfoBtnReleased(int) {
    if (MenusUIManager* menus = MenusUIManager::Instance()) menus->DismissAllTooltips();
}

}  // namespace driftline
