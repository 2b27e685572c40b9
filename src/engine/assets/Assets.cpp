/*
 * Finds asset files in an ordered list of folders and caches what is loaded from them. LoadCached
 * returns a cached asset of the wanted type or runs the loader through LoadOnce, which stops an
 * asset that needs itself from recursing without end. Loaders for JSON assets come back in through
 * ReadJson, ReadFile and Locate. The folders, the cache and the loads in progress are shared in
 * one Library service.
 */
#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/assets/Styles.h"
#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace driftline::Assets {
namespace {

namespace fs = std::filesystem;

struct Library : EngineService {
    std::vector<fs::path> folders{Device::AssetFolder()};
    /// One file can be several assets, such as a texture and a sprite.
    std::multimap<std::string, AssetRef<Asset>, std::less<>> loaded;
    // The loads in progress. The type is part of the key, so a sprite may load the texture of the
    // same name without counting as a cycle.
    std::set<std::pair<std::string, std::type_index>> loading;
};

std::optional<fs::path> TryLocate(std::string_view file) {
    std::error_code ignored;
    for (const fs::path& folder : Service<Library>().folders) {
        // With an error code, a folder that can't be read counts as not having the file instead of
        // throwing.
        if (fs::is_regular_file(folder / file, ignored)) return folder / file;
    }
    return std::nullopt;
}

AssetRef<Asset> LoadOnce(const std::string& name, std::type_index type, detail::Loader loader) {
    auto& loading = Service<Library>().loading;
    const auto [entry, isNew] = loading.emplace(name, type);
    if (!isNew) throw DataError(fmt::format("{} refers to itself", name));
    try {
        AssetRef<Asset> asset = loader(name);
        // The iterator is still valid although the loader may have started other loads, since a
        // set's iterators survive inserts and the erasing of other entries.
        loading.erase(entry);
        return asset;
    } catch (...) {
        // Without this, a later try after a failed load would be reported as a cycle.
        loading.erase(entry);
        throw;
    }
}

}  // namespace

fs::path Locate(std::string_view file) {
    const std::optional<fs::path> path = TryLocate(file);
    if (!path) throw DataError(fmt::format("unknown asset \"{}\"", file));
    return *path;
}

std::string ReadFile(std::string_view file) {
    try {
        // No value from Read becomes an empty text. Locate's DataError isn't a system_error and
        // passes through unchanged.
        return std::string(AsText(Service<Files>().Read(Locate(file)).value_or(Bytes())));
    } catch (const std::system_error& error) {
        throw DataError(error.what());
    }
}

DataNode ReadJson(std::string_view name) {
    const std::string file = fmt::format("{}.json", name);
    DataNode node = DataNode::Parse(ReadFile(file), file);
    ApplyStyles(node, file);
    return node;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : Service<Library>().folders) {
        // A root without this folder yields no entries. The set sorts the names and merges a file
        // that several roots have.
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored)) {
            const fs::path& path = entry.path();
            if (path.extension() == extension) names.insert(fmt::format("{}/{}", folder, path.stem().string()));
        }
    }
    return {names.begin(), names.end()};
}

void AddFolder(const fs::path& folder) {
    auto& folders = Service<Library>().folders;
    folders.insert(folders.begin(), folder);
}

void DropUnused() {
    // A count of one means that the cache is the sole owner.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // Dropping an asset can leave those that it named unused.
    while (std::erase_if(Service<Library>().loaded, isUnused) > 0) continue;
}

AssetRef<Asset> detail::LoadCached(std::string_view name, std::type_index type, Loader loader, TypeTest isWanted) {
    auto& loaded = Service<Library>().loaded;
    for (auto [entry, end] = loaded.equal_range(name); entry != end; ++entry) {
        if (isWanted(entry->second.get())) return entry->second;
    }
    AssetRef<Asset> asset = LoadOnce(std::string(name), type, loader);
    // Checked before the asset enters the cache; Load's static cast relies on this test.
    if (!isWanted(asset.get())) throw DataError(fmt::format("\"{}\" is not the kind of asset needed", name));
    // Create has already set a name, so this serves classes with a Load of their own: "ui/button"
    // becomes "button".
    if (asset->name.empty()) asset->name = fs::path(name).stem();
    loaded.emplace(name, asset);
    return asset;
}

}  // namespace driftline::Assets
