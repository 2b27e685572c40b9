/*
 * Holds the surfer's own stats beside a copy of the board's, and gives their sums for display. The
 * copy is refreshed by SyncStats alone, so it must run after a change of board and before the sums
 * are read.
 */
#include "frontend/customization/SurferStats.h"

#include "engine/scene/RegisterComponent.h"
#include "frontend/character/CharacterVisuals.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

float Shown(float stat) {
    return Clamp(stat, 1, 10);
}

CharacterVisuals* FindSurfer() {
    return GameManager::Instance() ? GameManager::Instance()->GetSurfer() : nullptr;
}

}  // namespace

Stats SurferStats::Combined() const {
    // The sum is held, not its parts: 6 and 7 show as 10, and 0 and 0 as 1.
    return {Shown(baseBalance + boardBalance), Shown(baseSpeed + boardSpeed), Shown(baseAir + boardAir),
            Shown(baseHandling + boardHandling)};
}

Stats SurferStats::NoBoard() const {
    return {Shown(baseBalance), Shown(baseSpeed), Shown(baseAir), Shown(baseHandling)};
}

void SurferStats::SyncStats() {
    CharacterVisuals* surfer = FindSurfer();
    if (!surfer) {
        // The handle is never cleared, so repeated calls without a surfer start no second wait.
        if (!waitFrameAndSetCR_) waitFrameAndSetCR_ = StartSequence(WaitFrameAndSetCR());
        return;
    }
    const BoardData* chosen = surfer->gearData->GetBoard(surfer->CurrentCharPrefs().boardID);
    // The board in the preferences comes first, then the one the surfer carries. With neither, the
    // former stats stay.
    const BoardData* board = chosen ? chosen : surfer->currentBoardData;
    if (!board) return;
    const Stats stats = board->BoardStats();
    boardBalance = stats.balance;
    boardSpeed = stats.speed;
    boardAir = stats.air;
    boardHandling = stats.handling;
}

Sequence SurferStats::WaitFrameAndSetCR() {
    while (!FindSurfer()) co_await Wait::Frame();
    SyncStats();
}

REGISTER_COMPONENT(SurferStats)
REGISTER_COMPONENT(CharacterStats)

}  // namespace driftline
