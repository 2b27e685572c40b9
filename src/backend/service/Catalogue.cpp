/*
 * Builds the catalogue from JSON files found through the assets folder. The service file comes
 * first, since it names the other two and supplies the leaderboards that the rivals' runs are
 * checked against. Gear follows the rewards into the same map of purchases, so it wins where both
 * use a key. The first failure ends the load.
 */
#include "backend/service/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/protocol/Economy.h"

namespace driftline::backend {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr char kServiceFile[] = "data/online_service.json";
constexpr char kRivalIdPrefix[] = "house-";
constexpr const char* kGearLists[] = {"shorts", "shirts", "bikinis",    "bathingSuits", "wetsuits",
                                      "boards", "hair",   "hairColors", "genders",      "skinColors"};

// The callback runs inside the try, so a missing field or a negative price is reported with the
// file's path as well.
template <class Reader>
void ReadFile(const fs::path& path, Reader read) {
    try {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("can't be opened");
        // The two flags make malformed text throw and let the file contain comments.
        read(Json::parse(file, nullptr, true, true));
    } catch (const std::exception& failure) {
        throw std::runtime_error(path.string() + ": " + failure.what());
    }
}

void AddRewards(const Json& service, Catalogue& catalogue) {
    service.at("giftItems").get_to(catalogue.giftItems);
    for (const auto& [key, reward] : service.at("rewards").items()) {
        // Rewards cost nothing, and both parts are optional: one with only 50 coins becomes price
        // 0, coins 50 and no items.
        catalogue.purchases[key] = {0, reward.value("coins", 0), reward.value("items", std::vector<std::string>())};
    }
}

void AddBoards(const Json& service, Catalogue& catalogue) {
    const int stages = service.at("stagesPerSpot");
    for (const auto& [spot, prefix] : service.at("leaderboards").items()) {
        // Stages count from 1: with three stages, the prefix "bay" gives bay_1, bay_2 and bay_3,
        // at indexes 0 to 2.
        for (int stage = 1; stage <= stages; ++stage) {
            catalogue.spotBoards[spot].push_back(prefix.get<std::string>() + "_" + std::to_string(stage));
        }
    }
}

void AddGear(const Json& gear, Catalogue& catalogue) {
    for (const char* list : kGearLists) {
        // A list that the file lacks counts as empty, and an item without a price is free.
        for (const Json& item : gear.value(list, Json::array())) {
            const std::string name = item.at("gearName");
            const int price = item.value("price", 0);
            if (price < 0) throw std::runtime_error(name + " has a negative price");
            // The purchase goes by the bare gear name, but what it delivers is the prefixed
            // inventory key.
            catalogue.purchases[name] = {price, 0, {kItemKeyPrefix + name}};
        }
    }
}

void AddRivals(const Json& rivals, const fs::path& folder, Catalogue& catalogue) {
    for (const Json& entry : rivals) {
        Rival rival{entry.at("name"), entry.at("look"), {}};
        for (const auto& [board, run] : entry.at("runs").items()) {
            if (!catalogue.HasBoard(board)) throw std::runtime_error("there is no leaderboard " + board);
            // Replay paths are relative to the folder of the rivals file.
            rival.runs[board] = {run.at("score"), folder / run.at("replay").get<std::string>()};
        }
        // The id comes from the name, so of two rivals with the same name the later one stays.
        catalogue.rivals[kRivalIdPrefix + rival.name] = rival;
    }
}

}  // namespace

bool Catalogue::HasBoard(const std::string& key) const {
    return std::ranges::any_of(spotBoards, [&](auto& spot) { return std::ranges::count(spot.second, key) > 0; });
}

Catalogue LoadCatalogue(const fs::path& assetsFolder) {
    Catalogue catalogue;
    // Declared out here because the parsed service file is gone once ReadFile returns.
    fs::path gearFile, rivalsFile;
    ReadFile(assetsFolder / kServiceFile, [&](const Json& service) {
        catalogue.gameToken = service.at("gameToken");
        gearFile = assetsFolder / service.at("gear").get<std::string>();
        // Built beside the assets, which may be a link: ".." is taken by name.
        rivalsFile = (assetsFolder / service.at("rivals").get<std::string>()).lexically_normal();
        AddRewards(service, catalogue);
        AddBoards(service, catalogue);
    });
    ReadFile(gearFile, [&](const Json& gear) { AddGear(gear, catalogue); });
    // Only the rivals may be absent; a missing gear file throws.
    if (fs::exists(rivalsFile)) {
        ReadFile(rivalsFile, [&](const Json& rivals) { AddRivals(rivals, rivalsFile.parent_path(), catalogue); });
    }
    return catalogue;
}

}  // namespace driftline::backend
