#pragma once

#include <string>

namespace driftline {

class StageCell;

/// Asks for a spot's letter-quest reward once all nine letters are found. One claim is in flight at a time; its
/// answer marks the spot's progress on the hub, and reaches the cell only if that still shows the spot.
void ClaimQuestReward(const std::string& spotName, StageCell& cell);

}  // namespace driftline
