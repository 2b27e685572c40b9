#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace driftline::backend {

struct Purchase {
    int price = 0;
    int coins = 0;                   ///< Delivered.
    std::vector<std::string> items;  ///< Inventory keys delivered.
};

/// A player of the house, so that every stage has somebody to race from the first day.
struct Rival {
    struct Run {
        int score = 0;
        std::filesystem::path replay;  ///< A replay bundle, read when somebody asks for it.
    };

    std::string name;
    std::string look;
    std::map<std::string, Run> runs;  ///< By leaderboard.
};

/// What the service knows of the game.
struct Catalogue {
    std::string gameToken;
    std::map<std::string, Purchase> purchases;
    std::set<std::string> giftItems;  ///< The inventory keys that a player may claim without a purchase.
    /// For each member of the ranks script's output, its leaderboards in stage order.
    std::map<std::string, std::vector<std::string>> spotBoards;
    std::map<std::string, Rival> rivals;  ///< By player id.

    bool HasBoard(const std::string& key) const;
};

/// Reads the service's own data and the gear prices from the game's assets, and the house rivals if there are any.
/// Throws `std::runtime_error` naming the file at fault.
Catalogue LoadCatalogue(const std::filesystem::path& assetsFolder);

}  // namespace driftline::backend
