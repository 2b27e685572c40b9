#pragma once

#include <vector>

#include "backend/protocol/Leaderboards.h"
#include "engine/core/Reflect.h"

namespace driftline {

/// The player's rank and score on one stage; -1 for none.
using LeaderboardInfo = backend::Standing;

/// The ranks script's answer: for each spot, the player's standing on each of its stages, the first stage first.
struct AllLeaderboardRanks {
    using Stages = std::vector<LeaderboardInfo>;
    Stages trestles, hossegor, snapper_rocks, jbay, margaret_river, pipeline, postinho, bells_beach, wavepool,
        mentawais, cloud_break, supertubos, uluwatu, the_box, teahupoo;
    REFLECT(AllLeaderboardRanks, trestles, hossegor, snapper_rocks, jbay, margaret_river, pipeline, postinho,
            bells_beach, wavepool, mentawais, cloud_break, supertubos, uluwatu, the_box, teahupoo)

    /// Takes the spots it knows from the script's table, by field name.
    static AllLeaderboardRanks FromTable(const backend::RankTable& table);
    /// A spot's display name ("J'Bay") in lower case, blanks as "_", apostrophes dropped; null for no such spot.
    const Stages* Find(std::string_view spotName) const;
};

}  // namespace driftline
