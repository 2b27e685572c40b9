/*
 * Converts between spot names and the fields of AllLeaderboardRanks by walking its described
 * members, so a spot added to the struct and its REFLECT list needs no change here.
 */
#include "services/network/LeaderboardRanks.h"

#include <algorithm>
#include <cctype>

namespace driftline {
namespace {

template <class Visit>
void ForEachSpot(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<AllLeaderboardRanks, boost::describe::mod_public>>(
        [&](auto member) { visit(member.name, member.pointer); });
}

}  // namespace

AllLeaderboardRanks AllLeaderboardRanks::FromTable(const backend::RankTable& table) {
    AllLeaderboardRanks ranks;
    ForEachSpot([&](std::string_view name, Stages AllLeaderboardRanks::*field) {
        // A spot missing from the table keeps its empty list, and table names without a field are
        // ignored.
        if (const auto spot = table.find(std::string(name)); spot != table.end()) ranks.*field = spot->second;
    });
    return ranks;
}

const AllLeaderboardRanks::Stages* AllLeaderboardRanks::Find(std::string_view spotName) const {
    std::string key;
    for (const char c : spotName) {
        if (c == '\'') continue;
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const Stages* found = nullptr;
    ForEachSpot([&](std::string_view name, Stages AllLeaderboardRanks::*field) {
        // Points into this object, so the result lives no longer than it does.
        if (name == key) found = &(this->*field);
    });
    return found;
}

}  // namespace driftline
