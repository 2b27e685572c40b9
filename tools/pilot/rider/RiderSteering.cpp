#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

constexpr float kThumbX = 0.75f;  ///< Across the screen.
constexpr Vector2 kThumbBand{0.12f, 0.88f};  ///< Up the screen; beyond it the thumb lifts and starts again.
constexpr float kLongestStroke = 28;  ///< Pixels a frame.

// The carve weaves between these distances from the crest, beyond the controller's nearest lane.
constexpr float kNearLane = 1;
constexpr float kFarLane = 3.5f;
constexpr float kCarveAngle = 32;  ///< The swivel angle held on each leg.
constexpr float kPocketFront = 0.3f;  ///< Of the way from the sweet spot's front to its centre.
constexpr float kLaneGain = 3;  ///< Degrees for each unit off the lane.
constexpr float kHoldAngle = 8;

// A cutback: down the face, a flick toward the curl, then the board is left to come round.
constexpr float kDropAngle = 38;
constexpr float kDropDot = 0.3f;
constexpr int kDropFrames = 24;
constexpr int kFlickFrames = 6;
constexpr float kFlick = 60;  ///< Pixels a frame.
constexpr int kComeRoundFrames = 45;

// A hard turn: the board swings from rail to rail, a leg every few frames, for longer than any objective asks.
constexpr int kSwivelLegFrames = 10;
constexpr int kSwivelFrames = 90;

}  // namespace

void Rider::Carve(const Surfer& surfer, const SurfControllerNew& controller) {
    // Carving gains speed, and speed carries the surfer out onto the shoulder: ahead of the pocket it only holds on.
    const Vector3 pocket = surfer.GetSweetSpotValues();
    if (surfer.waveT < Lerp(pocket.x, pocket.y, kPocketFront + Sloppiness(1.5f))) {
        return HoldLane(controller.minCrestDistance + kNearLane + kFarLane / 2, surfer, controller);
    }
    const float lane = surfer.currentCrestDistance;
    const float nearest = controller.minCrestDistance + kNearLane + Sloppiness(1.5f);
    if (lane < nearest) isCarvingDown_ = true;
    if (lane > nearest + kFarLane + Sloppiness(3)) isCarvingDown_ = false;
    SteerTo((isCarvingDown_ ? 1 : -1) * (kCarveAngle + Sloppiness(12)), controller);
}

void Rider::Swivel(const Surfer& surfer, const SurfControllerNew& controller) {
    if (planFrames_ > kSwivelFrames) {
        plan_ = Plan::Carve;
        return;
    }
    // Swings about the middle of the lanes, turning away from the crest when near it and back when far.
    const float lane = surfer.currentCrestDistance - controller.minCrestDistance - kNearLane;
    const bool isLegDown = (planFrames_ / kSwivelLegFrames) % 2 == 0;
    const bool turnsDown = lane < 0 || (lane <= kFarLane && isLegDown);
    SteerTo((turnsDown ? 1 : -1) * (kCarveAngle + Sloppiness(12)), controller);
}

void Rider::HoldLane(float lane, const Surfer& surfer, const SurfControllerNew& controller) {
    const float angle = Clamp((lane - surfer.currentCrestDistance) * kLaneGain, -kHoldAngle, kHoldAngle);
    SteerTo(angle + Sloppiness(10), controller);
}

void Rider::SteerTo(float angle, const SurfControllerNew& controller) {
    const float perPixel = controller.touchDeltaSwivelInfluence * Time::StepLength();
    const float stroke = -(angle - controller.currentSwivelAngle) / perPixel;
    StrokeThumb({0, Clamp(stroke, -kLongestStroke, kLongestStroke)});
}

void Rider::StrokeThumb(Vector2 move) {
    const std::optional<Vector2> thumb = fingers_.Position(Fingers::kThumb);
    if (!thumb) {
        // Starts at the end of the band that leaves the most room for the stroke.
        const float start = move.y > 0 ? kThumbBand.x : move.y < 0 ? kThumbBand.y : 0.5f;
        return fingers_.Place(Fingers::kThumb, Screen::Size() * Vector2(kThumbX, start));
    }
    const Vector2 next = *thumb + move;
    const float height = next.y / Screen::Height();
    const bool isInBand = height >= kThumbBand.x && height <= kThumbBand.y && next.x > 0 && next.x < Screen::Width();
    fingers_.Place(Fingers::kThumb, isInBand ? std::optional(next) : std::nullopt);
}

void Rider::CutBack(const SurfControllerNew& controller) {
    if (planFrames_ == 1) flickFrame_.reset();
    if (planFrames_ == 1 && !controller.CanTurnBack()) {
        plan_ = Plan::Carve;
        return;
    }
    if (!flickFrame_ && planFrames_ < kDropFrames && controller.dotPointDown < kDropDot) {
        return SteerTo(kDropAngle, controller);
    }
    if (!flickFrame_) flickFrame_ = planFrames_;
    const int sinceFlick = planFrames_ - *flickFrame_;
    const float curlward = run_->surfToLeft ? 1 : -1;
    if (sinceFlick < kFlickFrames) return StrokeThumb({curlward * (kFlick + Sloppiness(30)), 0});
    if (sinceFlick < kFlickFrames + kComeRoundFrames) return StrokeThumb({0, 0});
    plan_ = Plan::Carve;
}

}  // namespace driftline
