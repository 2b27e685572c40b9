/*
 * Rides one stage from the menus until the menu scene is back, and reports how it went. The choice
 * is checked and stored in the hub, a rider is hooked in before each frame, and the run is entered
 * through the lobby or by loading its scene. A loop then copies scores, recordings and pictures
 * out of the run while it exists, since its scene is gone by the time the report is made. Ride
 * boots the game first; RideFromMenus needs the menus to be up already, so it can be called again
 * for further stages.
 */
#include <algorithm>

#include "engine/scene/Scenes.h"
#include "pilot/Commands.h"
#include "pilot/Hand.h"
#include "pilot/MenuSteps.h"
#include "pilot/commands/RideGhosts.h"
#include "pilot/commands/RidePictures.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

/// The heat timer stands still from each fall to the next wave, so a heat of falls lasts far longer than its time.
constexpr float kPatiencePerHeatSecond = 4;
constexpr float kSlackSeconds = 180;  ///< For the results panels.

/// What the run showed last, kept after its scene has gone.
struct StageResult {
    std::array<float, kHeatsPerStage> heats{};
    float total = 0;
    int stars = 0;

    // Overwrites the earlier reading on each pass, so the values that stay are those of the last
    // pass that still found a run. Without a level state the stars count as 0.
    void Read(GameplayManager& run, GameManager& hub) {
        heats = run.heatScores;
        total = run.totalScore;
        const LevelState* state = hub.GetCurrentLevelState();
        stars = state ? static_cast<int>(std::ranges::count(state->levelStarsTemp, true)) : 0;
    }
};

// Both checks throw before the hub is touched, so a bad argument leaves the earlier choice in
// place. Options count stages from 1 and the hub from 0: stage 3 is stored as 2.
void ChooseStage(GameManager& hub, const RideOptions& options) {
    const AssetRef<SurfSpotData> spot = hub.GetSurfSpotData(options.spot);
    if (!spot) throw BadArgument(fmt::format("no spot is called \"{}\"", options.spot));
    const int stages = static_cast<int>(spot->levels.size());
    if (options.stage < 1 || options.stage > stages) {
        throw BadArgument(fmt::format("{} has stages 1 to {}, not {}", options.spot, stages, options.stage));
    }
    hub.SetSelectedSpot(spot->spotName);
    hub.currentSpotStage = options.stage - 1;
    hub.gameMode = options.mode;
}

DataNode Counts(const std::map<std::string, int>& counts) {
    DataNode::Object object;
    for (const auto& [name, count] : counts) object[name] = {static_cast<double>(count)};
    return {object};
}

DataNode NumbersOf(std::span<const float> values) {
    DataNode::List list;
    for (const float value : values) list.push_back({static_cast<double>(value)});
    return {list};
}

// Goes out as text because numbers in a report are doubles, which are exact for whole numbers only
// up to 2^53. The zeros in front keep the length at 16: 255 gives 00000000000000ff.
std::string HexOf(uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

}  // namespace

Report Ride(Pilot& pilot, const RideOptions& options) {
    BootToMenus(pilot);
    return RideFromMenus(pilot, options);
}

Report RideFromMenus(Pilot& pilot, const RideOptions& options) {
    GameManager& hub = *GameManager::Instance();
    ChooseStage(hub, options);

    Rider rider(options.skill, pilot.Options().seed);
    pilot.beforeFrame = [&rider] { rider.Play(); };
    // The clock starts before the lobby, so the search for an opponent counts against the
    // patience. The reported gameSeconds also takes in the wait for the upload. With a heatTime of
    // 60, each heat allows 240 seconds, and the 180 of slack are added once.
    const double start = pilot.Seconds();
    const double patience = kHeatsPerStage * hub.GetSurfSpotData()->heatTime * kPatiencePerHeatSecond + kSlackSeconds;
    // Without an opponent a multiplayer stage is ridden alone.
    const bool matched = options.mode == GameMode::MULTIPLAYER && MatchInLobby(pilot);
    // The loop below ends on the name of the menu scene, so the run scene has to be current before
    // it starts.
    if (!matched) pilot.LoadScene("GameplayScene");

    Hand hand(pilot);
    StageResult result;
    RidePictures pictures;
    HeatRecordings recordings;
    while (Scenes::CurrentName() != "MenuScene") {
        if (GameplayManager* run = GameplayManager::Instance()) {
            result.Read(*run, hub);
            recordings.Watch(*run);
            pictures.Watch(pilot, *run);
        }
        // The button can be found and still have no point to tap; the game then runs on a frame
        // and the question is asked again.
        if (SceneObject* next = Hand::FindWidget("Next"); next && Hand::TapPoint(*next)) {
            pictures.Shoot(pilot, "results");
            hand.Tap(*next);
        } else {
            pilot.RunFrames();
        }
        if (pilot.Seconds() - start > patience) throw Stuck("the stage did not end");
    }
    // The hook refers to the local rider, so it must be gone by the return. From here on the tally
    // no longer changes.
    pilot.beforeFrame = {};
    if (!options.bundle.empty()) recordings.Write(options.bundle);
    if (options.mode == GameMode::MULTIPLAYER) AwaitUpload(pilot);

    const RideTally& tally = rider.Tally();
    return {{"heats", NumbersOf(result.heats)},
            {"total", {static_cast<double>(result.total)}},
            {"stars", {static_cast<double>(result.stars)}},
            {"wipeouts", {static_cast<double>(tally.wipeouts)}},
            {"moves", Counts(tally.moves)},
            {"grades", Counts(tally.grades)},
            {"gameSeconds", {pilot.Seconds() - start}},
            {"opponent", hub.opponentDisplayName.empty() ? DataNode{} : DataNode{hub.opponentDisplayName}},
            {"hash", {HexOf(tally.pathHash)}}};
}

}  // namespace driftline
