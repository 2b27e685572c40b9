#pragma once

#include "engine/assets/DataNode.h"
#include "pilot/Pilot.h"
#include "run/hub/GameMode.h"

namespace driftline {

/// What a command found, printed as one JSON object.
using Report = DataNode::Object;

inline DataNode ListOf(const std::vector<std::string>& names) {
    DataNode::List list;
    for (const std::string& name : names) list.push_back({name});
    return {list};
}

/// An argument that the game's data refuses, such as a spot that doesn't exist.
struct BadArgument : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct RideOptions {
    std::string spot = "Snapper Rocks";
    int stage = 1;  ///< From 1.
    GameMode mode = GameMode::QUICK_SURF;
    float skill = 1;  ///< 0 never touches the wave; 1 rides as well as the rider can.
    std::filesystem::path bundle;  ///< Where to write the replay bundle of the three heats.
};

/// Plays the three heats of a stage through touches, taps through their results and stops at the menus.
Report Ride(Pilot& pilot, const RideOptions& options);
/// The same, from the menus that a ride ended at.
Report RideFromMenus(Pilot& pilot, const RideOptions& options);

struct CareerOptions {
    float skill = 1;
    int spots = 15;    ///< How many spots of the stage list to play, from the first.
    int attempts = 10;  ///< Most rides of one stage, while it has stars to earn or letters to catch.
};

/// From a new install, plays every stage in the stage list's order, each until it gives all its stars and letters.
Report PlayCareer(Pilot& pilot, const CareerOptions& options);

struct BenchOptions {
    float seconds = 30;     ///< Of run frames timed, once each heat is under way.
    float menuSeconds = 5;  ///< Of menu frames timed, after the ride.
    int stages = 1;         ///< Rides in all: the others follow in the stage list, drawn once a second, each
                            ///< followed by the menus for `menuSeconds`, drawn whole.
    bool sameStage = false;  ///< The first stage again each time instead, so that nothing new opens.
};

/// Rides a stage drawn and uncapped, timing its frames and then the menus', and tells the memory that it took.
Report Bench(Pilot& pilot, const RideOptions& ride, const BenchOptions& options);

/// Launches as far as the menus and reports the account, its stars and its coins once it has logged in.
Report ShowStatus(Pilot& pilot);

/// Pictures every item of the gear catalogue on a surfer, and a strip of every animation state.
Report ShowLooks(Pilot& pilot);

/// Starts on the main menu, with that many stars, and pictures what each tap leads to.
Report ShowMenu(Pilot& pilot, const std::vector<std::string>& widgets, int stars);

/// A first launch, then every screen by taps.
Report RunTour(Pilot& pilot);

struct MonkeyOptions {
    float minutes = 1;  ///< Of game time.
    int stars = 0;      ///< Pretended, to open more of the game; 0 keeps those earned.
    float faults = 0;   ///< The share of the service's requests that go wrong.
};

/// Lets random fingers loose. Throws Stuck at an error or a dead end.
Report RunMonkey(Pilot& pilot, const MonkeyOptions& options);

/// Plays any scene for a while and pictures it.
Report ShowScene(Pilot& pilot, const std::string& scene, float seconds);
/// Pictures each spot in the menus without the interface, and riding its first stage (or every stage).
Report ShowSpots(Pilot& pilot, bool everyStage);

/// Pictures each wave shape from the side, from the shore and from inside its barrel.
Report ShowWaves(Pilot& pilot);

}  // namespace driftline
