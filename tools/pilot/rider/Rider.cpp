/*
 * Decides before each frame what the simulated player touches, and tallies what came of it. Play
 * joins a new run, records the surfer, and then either answers the coach or hands over to Ride.
 * Ride goes by the surfer's mode first and by the plan second; out of plain carving,
 * ChooseNextPlan picks one of the moves that MovesWithin offers. plan_ and air_ carry a move from
 * frame to frame. Chance is drawn from one seeded stream, so an added or reordered draw changes
 * the rest of the ride.
 */
#include "pilot/rider/Rider.h"

#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "run/heats/GameplayManager.h"
#include "ocean/WaveAnimation.h"
#include "pilot/Coach.h"
#include "pilot/Hand.h"
#include "ocean/WaveGenerator.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/tricks/SurferTrickList.h"

namespace driftline {
namespace {

// Frames of plain carving between two moves, at skill 1 and at skill 0.
constexpr int kRestFramesExpert = 45;
constexpr int kRestFramesNovice = 240;
constexpr int kLapseFrames = 75;  ///< A novice's spell of doing nothing.
constexpr float kCountedSpin = 180;  ///< Degrees.
constexpr float kNearLane = 1;  ///< Beyond the controller's nearest lane: room to turn up the face for a jump.
constexpr float kTrickSkill = 0.5f;  ///< Below it the timed tricks are not tried.

// Takes one FNV-1a step per byte and carries the hash on, so the order of the data counts as well
// as its bits.
void HashBytes(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

}  // namespace

Rider::Rider(float skill, uint64_t seed) : skill_(Clamp01(skill)), random_(seed) {}

bool Rider::Chance(float share) {
    return random_.Value() < share;
}

// At skill 0.75 a size of 0.4 gives noise within 0.1 either way.
float Rider::Sloppiness(float size) {
    return (1 - skill_) * size * random_.Range(-1.0f, 1.0f);
}

void Rider::Play() {
    fingers_.LiftTaps();
    GameplayManager* run = GameplayManager::Instance();
    if (!run || !run->surfer) {
        fingers_.LiftAll();
        return;
    }
    // Joins once per run; adding the handler again would tally its moves twice.
    if (run != run_.Get()) Join(*run);
    Record(*run->surfer);
    // At skill 0 the ride is still recorded, but nothing is touched.
    if (skill_ > 0 && !AnswerCoach()) Ride(*run);
}

// A lesson that stops the ride waits for a tap on its text; one in every other frame, so each is a new tap.
bool Rider::AnswerCoach() {
    const SceneObject* blocker = Hand::FindWidget("DialogBlocker");
    const std::optional<Vector2> point = blocker ? Hand::TapPoint(*blocker) : std::nullopt;
    if (!point) return false;
    // True without a tap: the ride stays held while the text is being read.
    if (!HasReadTheGuide()) return true;
    answeredCoach_ = !answeredCoach_;
    if (answeredCoach_) fingers_.Tap(Fingers::kButton, *point);
    return true;
}

void Rider::Join(GameplayManager& run) {
    run_ = &run;
    run.surfController->onMoveGraded.Add(this, &Rider::OnMoveGraded);
    plan_ = Plan::Carve;
    planFrames_ = 0;
}

/// A plain aerial's grab and spin score in its own entry, so they are counted from what was seen.
void Rider::OnMoveGraded(Score source, MovePerformance grade) {
    ++tally_.moves[EnumName(source)];
    ++tally_.grades[EnumName(grade)];
    if (source != Score::Aerial) return;
    const GrabMode grab = run_->surfer->lastGrabType;
    if (grab != GrabMode::None) ++tally_.moves[EnumName(grab == GrabMode::Front ? Score::FrontGrab : Score::BackGrab)];
    // The grade may come before EndAerial, with the spin still in air_, or after it, with the spin
    // in landedSpin_. The exchange clears the latter so that it cannot count for a later jump.
    if (std::max(air_.spun, std::exchange(landedSpin_, 0.0f)) >= kCountedSpin) ++tally_.moves[EnumName(Score::AerialRotation)];
}

void Rider::Record(const Surfer& surfer) {
    // Counts the change into the mode, so a wipeout that lasts many frames is one.
    if (surfer.surfMode == SurfMode::Wipeout && lastMode_ != SurfMode::Wipeout) ++tally_.wipeouts;
    lastMode_ = surfer.surfMode;
    const Vector3 position = surfer.Position();
    const Quaternion pose = surfer.Pivot().Rotation();
    HashBytes(tally_.pathHash, &position, sizeof position);
    HashBytes(tally_.pathHash, &pose, sizeof pose);
}

void Rider::Ride(GameplayManager& run) {
    const Surfer& surfer = *run.surfer;
    const SurfControllerNew& controller = *run.surfController;
    ++planFrames_;
    if (surfer.surfMode != SurfMode::Pipe) fingers_.Place(Fingers::kHalf, {});
    switch (surfer.surfMode) {
        case SurfMode::Surfing: break;
        case SurfMode::Aerial: return Fly(run);
        case SurfMode::Pipe: return RideTube(run);
        default:
            fingers_.LiftAll();
            // Only the plan is dropped here. A jump that was armed stays so in air_ until the
            // surfer is surfing again, when EndAerial clears it.
            plan_ = Plan::Carve;
            return;
    }
    if (surfer.IsTakingOff()) {
        fingers_.LiftAll();
        return;
    }
    // Comes before the tube check, so a coming pipe does not break off a jump, though it does
    // interrupt a cutback or a swivel.
    if (plan_ == Plan::Aerial) return GoForAerial(run);
    if (air_.isArmed) EndAerial();
    if (surfer.tube.preparePipe || plan_ == Plan::Tube) return WaitForTube(run);
    if (plan_ == Plan::Cutback) return CutBack(controller);
    if (plan_ == Plan::Swivel) return Swivel(surfer, controller);
    ChooseNextPlan(surfer, controller);
    if (plan_ == Plan::Carve) Carve(surfer, controller);
}

void Rider::ChooseNextPlan(const Surfer& surfer, const SurfControllerNew& controller) {
    if (lapseFrames_ > 0 && --lapseFrames_ > 0) return fingers_.Place(Fingers::kThumb, {});
    if (--carveFrames_ > 0) return;
    // At skill 1 this is 33 to 56 frames. It counts down only while the plan is to carve, so the
    // rest follows the move picked below.
    carveFrames_ = static_cast<int>(Lerp(kRestFramesNovice, kRestFramesExpert, skill_) * random_.Range(0.75f, 1.25f));
    if (Chance((1 - skill_) * 0.5f)) {
        lapseFrames_ = kLapseFrames;
        return;
    }
    const std::vector<Move> moves = MovesWithin(surfer, controller);
    // At skill 0.5 a move is begun 65% of the time; otherwise another rest passes first.
    if (moves.empty() || !Chance(0.3f + 0.7f * skill_)) return;

    // An expert works through all it can do; a novice picks at random.
    const auto tries = [&](const Move& move) { return tries_[move.name] + random_.Value() * (2 - skill_ * 1.5f); };
    // The noise stays below 0.5 at skill 1, less than one try, so the least tried move wins. At
    // skill 0 it reaches up to 2, and a move with one try more can still be picked.
    const Move& move = *std::ranges::min_element(moves, {}, tries);
    ++tries_[move.name];
    Log::Trace("rider tries {} at {:.2f} from the crest", move.name, surfer.currentCrestDistance);
    plan_ = move.plan;
    planFrames_ = 0;
    // A fresh struct also clears the armed flag, the timed taps and the spin of the last jump.
    air_ = {.aim = move.aim, .slot = move.slot};
    air_.spinDirection = Chance(0.5f) ? 1 : -1;
    air_.grabDirection = Chance(0.5f) ? 1 : -1;
}

std::vector<Rider::Move> Rider::MovesWithin(const Surfer& surfer, const SurfControllerNew& controller) const {
    std::vector<Move> moves;
    if (goals.cutback) moves.push_back({"Cutback", Plan::Cutback});
    if (goals.swivel) moves.push_back({"Swivel", Plan::Swivel});
    if (goals.tube && surfer.ocean->WaveFinal()->pipeRange.y > 0) moves.push_back({"Tube", Plan::Tube});
    // With a nearest lane of 1.5 the surfer must be more than 2.5 from the crest.
    const bool hasRoom = surfer.currentCrestDistance > controller.minCrestDistance + kNearLane;
    if (!goals.aerial || controller.PointsToJumpPercent() < 1 || !hasRoom) return moves;
    // A charged jump goes first: the other moves fill the time that it takes to charge.
    moves.clear();
    // The plain jump is offered only when neither grabs nor spins are wanted.
    if (!goals.grab && !goals.spin) moves.push_back({"Aerial", Plan::Aerial});
    if (goals.grab) moves.push_back({"Grab", Plan::Aerial, Aim::Grab});
    if (goals.spin) moves.push_back({"Spin", Plan::Aerial, Aim::Spin});
    if (!goals.tricks || skill_ < kTrickSkill) return moves;
    for (int slot = 0; slot < SurferTrickList::kSlotCount; ++slot) {
        const TrickData& trick = controller.tricksList->GetShowtimeTrick(slot, run_->isShowtime);
        // Tries are counted by name, so two slots that hold the same trick share one count.
        moves.push_back({EnumName(trick.trickType), Plan::Aerial, Aim::Trick, slot});
    }
    return moves;
}

}  // namespace driftline
