#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/IngameUIManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

constexpr int kLongestWait = 20 * 30;  ///< Frames of coasting toward the curl before it gives the tube up.
constexpr float kRiskyBalance = 0.8f;  ///< Seconds behind the sweet spot at which coasting stops.
constexpr float kLookAhead = 0.25f;    ///< Seconds of drift that the balance allows for.
constexpr float kCentred = 0.15f;      ///< Of the gauge.
// Seconds in the tube, at skill 0 and at skill 1.
constexpr float kShortestTube = 1.5f;
constexpr float kLongestTube = 6;
constexpr float kDeepest = 0.8f;  ///< The share of the tube at which it leaves at the latest.

void TapButton(Fingers& fingers, const SceneObject* button) {
    const std::optional<Vector2> point = button ? EventSystem::FindTapPoint(*button) : std::nullopt;
    if (point && !fingers.IsDown(Fingers::kButton)) fingers.Tap(Fingers::kButton, *point);
}

}  // namespace

/// Coasts until the curl catches up, then taps to go in.
void Rider::WaitForTube(GameplayManager& run) {
    const Surfer& surfer = *run.surfer;
    tubeFrames_ = 0;
    // A carving thumb keeps the speed up; stalling lets the curl come to the surfer.
    fingers_.Place(Fingers::kThumb, {});
    if (surfer.tube.preparePipe) return TapButton(fingers_, run.ui->tapToPipeButton.Get());
    if (planFrames_ > kLongestWait || run.surfController->speed.behindSweetSpotTimer > kRiskyBalance) {
        plan_ = Plan::Carve;
    }
}

/// Holds the half of the screen away from the side it drifts to, and leaves before the tube closes.
void Rider::RideTube(GameplayManager& run) {
    const Surfer& surfer = *run.surfer;
    fingers_.Place(Fingers::kThumb, {});
    fingers_.Place(Fingers::kWheel, {});
    plan_ = Plan::Carve;
    ++tubeFrames_;

    const Vector2 bounds = surfer.pipeDistanceToleranceInside * surfer.WaveScale().x;
    const float drift = surfer.tube.pipeDistanceVelocity * kLookAhead / (bounds.y - bounds.x) * 2;
    const float offCentre = surfer.pipeUIValue + drift + Sloppiness(0.5f);
    const float side = offCentre > kCentred ? 0.25f : offCentre < -kCentred ? 0.75f : 0;
    fingers_.Place(Fingers::kHalf, side > 0 ? std::optional(Screen::Size() * Vector2(side, 0.5f)) : std::nullopt);

    const Vector2 range = surfer.ocean->WaveFinal()->pipeRange;
    const float depth = InverseLerp(range.x, range.y, surfer.waveT);
    const float stay = Lerp(kShortestTube, kLongestTube, skill_) * Time::TargetFrameRate();
    if (tubeFrames_ > stay || depth > kDeepest) TapButton(fingers_, run.ui->tapToExitPipeButton.Get());
}

}  // namespace driftline
