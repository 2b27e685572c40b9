#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "pilot/rider/Fingers.h"
#include "surfer/body/SurferTypes.h"
#include "surfer/tricks/Score.h"

namespace driftline {

class GameplayManager;
class SurfControllerNew;
class Surfer;

/// The moves that the rider tries. It tries each only where the wave allows it.
struct RiderGoals {
    bool carve = true;
    bool cutback = true;
    bool aerial = true;
    bool tricks = true;  ///< The timed aerials of the wheel's slots.
    bool grab = true;
    bool spin = true;
    bool tube = true;
    bool swivel = true;  ///< A hard turn held for seconds.
};

/// What the rider saw of its ride.
struct RideTally {
    int wipeouts = 0;
    std::map<std::string, int> moves;   ///< By score source.
    std::map<std::string, int> grades;  ///< By grade.
    uint64_t pathHash = 14695981039346656037ull;  ///< Of the surfer's place and pose at every frame.
};

/// Rides the run scene through touches alone, as a player must: a thumb on the right of the screen steers, a finger on
/// the wheel jumps, taps time the tricks, and a half of the screen balances in the tube. It reads any state to decide.
///
/// Skill 0 never touches the wave, and so falls; skill 1 carves, cuts back, lands every aerial, grabs, spins and rides
/// the tube. Between them it reacts later, aims less well and tries less. The same seed gives the same ride.
class Rider : public Referable {
public:
    Rider(float skill, uint64_t seed);

    RiderGoals goals;

    /// Once before each frame while any scene is up. Between runs it lifts every finger.
    void Play();
    const RideTally& Tally() const { return tally_; }

private:
    enum class Plan { Carve, Cutback, Aerial, Tube, Swivel };
    enum class Aim { Plain, Grab, Spin, Trick };
    struct Move {
        std::string name;
        Plan plan;
        Aim aim = Aim::Plain;
        int slot = 0;
    };

    struct AerialPlan {
        Aim aim = Aim::Plain;
        int slot = 0;
        bool isArmed = false;
        bool hasTimedPress = false;
        bool hasTimedRelease = false;
        float pressAt = 0;    ///< The gaps at which it taps, 0 being on time.
        float releaseAt = 0;
        int framesInAir = 0;
        float spinDirection = 1;
        float grabDirection = 1;  ///< Up for the front rail.
        float spun = 0;           ///< Degrees.
    };

    void Join(GameplayManager& run);
    /// True while the coach's text waits for a tap, which it then gives.
    bool AnswerCoach();
    void Record(const Surfer& surfer);
    void OnMoveGraded(Score source, MovePerformance grade);

    void Ride(GameplayManager& run);
    void ChooseNextPlan(const Surfer& surfer, const SurfControllerNew& controller);
    /// What it could begin now.
    std::vector<Move> MovesWithin(const Surfer& surfer, const SurfControllerNew& controller) const;

    // Steering, in RiderSteering.cpp.
    void Carve(const Surfer& surfer, const SurfControllerNew& controller);
    /// Keeps to a distance from the crest with small turns, which gain little speed.
    void HoldLane(float lane, const Surfer& surfer, const SurfControllerNew& controller);
    /// Turns toward `angle` (the controller's swivel angle) with the thumb.
    void SteerTo(float angle, const SurfControllerNew& controller);
    void StrokeThumb(Vector2 move);
    void CutBack(const SurfControllerNew& controller);
    /// Swings the board from rail to rail as fast as it turns, for a hard turn that lasts.
    void Swivel(const Surfer& surfer, const SurfControllerNew& controller);

    // Aerials, in RiderAerials.cpp.
    void GoForAerial(GameplayManager& run);
    void Arm(GameplayManager& run);
    void TimePress(const SurfControllerNew& controller);
    void Fly(GameplayManager& run);
    void WorkStick(GameplayManager& run);
    void TimeRelease(const SurfControllerNew& controller);
    void EndAerial();

    // The tube, in RiderTube.cpp.
    void WaitForTube(GameplayManager& run);
    void RideTube(GameplayManager& run);

    /// True `share` of the time, less the less skilled the rider.
    bool Chance(float share);
    /// Noise of the given size at skill 0, none at skill 1.
    float Sloppiness(float size);

    float skill_;
    RandomStream random_;
    Fingers fingers_;
    RideTally tally_;
    bool answeredCoach_ = false;
    Ref<GameplayManager> run_;

    Plan plan_ = Plan::Carve;
    int planFrames_ = 0;      ///< Frames since the plan began.
    int carveFrames_ = 0;     ///< Of plain carving before the next move.
    float laneTarget_ = 3;    ///< The crest distance that the carve heads for.
    bool isCarvingDown_ = true;
    int lapseFrames_ = 0;     ///< Left of a spell in which the thumb rests.
    std::optional<int> flickFrame_;  ///< The plan's frame at which the cutback's flick began.
    AerialPlan air_;
    std::map<std::string, int> tries_;  ///< By move.
    float landedSpin_ = 0;              ///< Degrees, of the aerial that has just ended.
    int tubeFrames_ = 0;
    SurfMode lastMode_ = SurfMode::LieOnBoard;
};

}  // namespace driftline
