#pragma once

#include "engine/assets/DataNode.h"
#include "pilot/Pilot.h"

namespace driftline {

/// What a command found, printed as one JSON object.
using Report = DataNode::Object;

inline DataNode ListOf(const std::vector<std::string>& names) {
    DataNode::List list;
    for (const std::string& name : names) list.push_back({name});
    return {list};
}

/// Pictures every item of the gear catalogue on a surfer, and a strip of every animation state.
Report ShowLooks(Pilot& pilot);

/// Starts on the main menu, with that many stars, and pictures what each tap leads to.
Report ShowMenu(Pilot& pilot, const std::vector<std::string>& widgets, int stars);

/// Lets random fingers loose for that many game minutes. Throws Stuck at an error or a dead end.
Report RunMonkey(Pilot& pilot, float minutes, int stars);

/// Plays any scene for a while and pictures it.
Report ShowScene(Pilot& pilot, const std::string& scene, float seconds);
/// Pictures each spot in the menus without the interface, and riding its first stage (or every stage).
Report ShowSpots(Pilot& pilot, bool everyStage);

/// Pictures each wave shape from the side, from the shore and from inside its barrel.
Report ShowWaves(Pilot& pilot);

}  // namespace driftline
