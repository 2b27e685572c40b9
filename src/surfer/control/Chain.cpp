/*
 * Advances the chain by one step for each EvaluateChain call. A finished move opens a window,
 * UpdateSwivelStreak measures the swivelling, LinkChain joins the two, and then the chain ages or
 * is reset. The order matters: the streak has to be current before the window is tested.
 */
#include "surfer/control/SurfControllerNew.h"

#include "engine/core/Time.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferHud.h"

namespace driftline {
namespace {

constexpr float kLinkWindow = 2;  ///< Seconds after a move.
constexpr float kLinkBonus = 0.5f;
constexpr float kMaxMultiplier = 3;
constexpr float kMaxStreakPause = 1.5f;

}  // namespace

/// Swivelling soon after a move links it into a chain, which multiplies what follows until it lapses.
void SurfControllerNew::EvaluateChain(bool justFinishedTrick, bool immuneToSwivelCancel) {
    if (justFinishedTrick && move.currentScoreMove != ScoreMoveType::CUTBACK) {
        chain.chainTimeBufferAtStart = kLinkWindow;
        // Clearing the streak means that only swivelling from this step on can link the move.
        swivelContinuousTime = chain.swivelTimerToCancelContinuos = 0;
    } else if (justFinishedTrick && chain.isChain) {
        // A cutback opens no window but prolongs a running chain: with the default 7 seconds, a
        // timer at 5 goes back to 1.5.
        chain.chainOngoingTimer = Clamp(chain.chainOngoingTimer - chainExpireTime / 2, 0, chainExpireTime);
    }
    UpdateSwivelStreak(immuneToSwivelCancel);

    if (chain.chainTimeBufferAtStart > 0) {
        chain.chainTimeBufferAtStart -= Time::StepLength();
        if (swivelContinuousTime > 0) LinkChain();
    }
    if (chain.isChain) {
        chain.chainOngoingTimer += Time::StepLength();
        chain.chainTimerCounter += Time::StepLength();
        Run().EvaluateChainForStars(chain.chainTimerCounter, chain.chainTricksCounter);
        // An open window keeps an expired chain alive, so a move finished late can still be
        // linked.
        chain.isChain = chain.chainOngoingTimer <= chainExpireTime || chain.chainTimeBufferAtStart > 0;
    }
    if (!chain.isChain) {
        chainMultiplier = 1;
        chain.chainOngoingTimer = chain.chainTimerCounter = 0;
        chain.chainTricksCounter = 0;
    }
    inGameUIManager->SetMultiplier(chainMultiplier, chain.chainOngoingTimer / chainExpireTime);
}

void SurfControllerNew::LinkChain() {
    chain.isChain = true;
    chainMultiplier = std::min(chainMultiplier + kLinkBonus, kMaxMultiplier);
    ++chain.chainTricksCounter;
    // Closing the window lets each finished move link only once.
    chain.chainTimeBufferAtStart = chain.chainOngoingTimer = 0;
    inGameUIManager->ShowTextNearSurfer("CHAIN! +0.5x", true);
}

void SurfControllerNew::UpdateSwivelStreak(bool immuneToSwivelCancel) {
    if (IsSwivelingHard()) {
        swivelContinuousTime += Time::StepLength();
    } else if (!immuneToSwivelCancel && swivelContinuousTime > 0) {
        // Pauses add up over the whole streak, so 1 second and then 0.6 end it, even with
        // swivelling in between.
        chain.swivelTimerToCancelContinuos += Time::StepLength();
        if (chain.swivelTimerToCancelContinuos <= kMaxStreakPause) return;
        Run().EvaluateSwivelTime(swivelContinuousTime);
        swivelContinuousTime = chain.swivelTimerToCancelContinuos = 0;
    }
}

}  // namespace driftline
