#pragma once

#include "engine/assets/DataNode.h"
#include "pilot/Pilot.h"

namespace driftline {

/// What a command found, printed as one JSON object.
using Report = DataNode::Object;

/// Pictures every item of the gear catalogue on a surfer, and a strip of every animation state.
Report ShowLooks(Pilot& pilot);

/// Starts on the main menu, with that many stars, and pictures what each tap leads to.
Report ShowMenu(Pilot& pilot, const std::vector<std::string>& widgets, int stars);

/// Plays any scene for a while and pictures it.
Report ShowScene(Pilot& pilot, const std::string& scene, float seconds);
/// Pictures each wave shape from the side, from the shore and from inside its barrel.
Report ShowWaves(Pilot& pilot);

}  // namespace driftline
