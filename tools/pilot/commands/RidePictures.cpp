/*
 * Turns the state of a ride into pictures, frame by frame. A change of the surfer's mode gives a
 * single numbered picture; a move not seen before starts a strip, which is spread over the frames
 * that follow. One strip runs at a time, and moves are not looked for until it is done.
 */
#include "pilot/commands/RidePictures.h"

#include "engine/core/Time.h"
#include "run/heats/GameplayManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

constexpr int kStripLength = 8;
constexpr int kStripStride = 3;         ///< Frames between two pictures of a strip.
constexpr int kSlowStripStride = 18;    ///< For the celebration, which glides out before its pose.
constexpr double kCarveAfterSeconds = 3;  ///< Of standing, for the carve's strip.

}  // namespace

void RidePictures::Watch(Pilot& pilot, const GameplayManager& run) {
    if (pilot.Options().shots.empty()) return;
    const SurfMode mode = run.surfer->surfMode;
    // The exchange stores the new mode as it compares, so a mode that lasts is pictured once.
    if (mode != std::exchange(lastMode_, mode)) {
        Shoot(pilot, fmt::format("heat{}-{}", run.nHeat + 1, EnumName(mode)));
    }
    if (strip_.empty()) {
        if (const std::optional<const char*> move = MoveBegun(run)) BeginStrip(*move);
    }
    const int stride = strip_ == "celebration" ? kSlowStripStride : kStripStride;
    if (strip_.empty() || stripFrame_++ % stride != 0) return;
    // The frame count has already gone up by one here, which the division drops: with a stride of
    // 3, frames 0, 3 and 6 give pictures 0, 1 and 2. Picture 7, on frame 21, ends the strip.
    const int picture = stripFrame_ / stride;
    pilot.Shoot(fmt::format("strip-{}-{}", strip_, picture));
    if (picture == kStripLength - 1) strip_.clear();
}

void RidePictures::Shoot(Pilot& pilot, std::string_view what) {
    pilot.Shoot(fmt::format("{:03}-{}", ++changes_, what));
}

void RidePictures::BeginStrip(const char* move) {
    // A move seen before leaves the strip empty, so the search goes on in the next frame.
    if (!seen_.insert(move).second) return;
    strip_ = move;
    stripFrame_ = 0;
}

std::optional<const char*> RidePictures::MoveBegun(const GameplayManager& run) {
    const Surfer& surfer = *run.surfer;
    const double now = Time::Now();
    switch (surfer.surfMode) {
        case SurfMode::Surfing:
            if (surfer.IsCelebrating()) return "celebration";
            if (surfer.IsTakingOff()) return "takeoff";
            // Aerials and tubes leave this time alone, so standing counts on through them; the
            // default case resets it. Standing since 12 s, the carve can begin once 15 s have
            // passed.
            if (standingSince_ < 0) standingSince_ = now;
            if (run.surfController->turnBack.cutbackExtraAngle > 0) return "cutback";
            if (now - standingSince_ > kCarveAfterSeconds) return "carve";
            return std::nullopt;
        case SurfMode::Aerial: return "aerial";
        case SurfMode::Pipe: return "tube";
        case SurfMode::Wipeout: return "wipeout";
        case SurfMode::FinishedHeat: return "celebration";
        default: standingSince_ = -1; return std::nullopt;
    }
}

}  // namespace driftline
