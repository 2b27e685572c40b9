#pragma once

#include <filesystem>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataReader.h"

/// Assets are named by their path under the asset folder; JSON files go without their extension.
namespace driftline::Assets {

/// The file behind a name that includes its extension; a DataError when there is none.
std::filesystem::path Locate(std::string_view file);
std::string ReadFile(std::string_view file);
/// Parses `name`.json, with its "@values" and "style"s filled in.
DataNode ReadJson(std::string_view name);
/// The files with that extension directly in a folder, sorted, as "folder/name" without it.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");
/// Adds a folder that is searched before the others.
void AddFolder(const std::filesystem::path& folder);
/// Forgets the assets that nothing else holds.
void DropUnused();

namespace detail {
using Loader = AssetRef<Asset> (*)(const std::string& name);
using TypeTest = bool (*)(const Asset*);
AssetRef<Asset> LoadCached(std::string_view name, std::type_index type, Loader loader, TypeTest isWanted);
/// Makes and fills the registered class that the data's "type" names, else `declared`.
AssetRef<Asset> Create(const DataReader& data, std::type_index declared, std::string_view name);

template <class T>
AssetRef<Asset> LoadUncached(const std::string& name) {
    if constexpr (requires { T::Load(name); }) {
        return T::Load(name);
    } else {
        return Create(DataReader(ReadJson(name), name + ".json"), typeid(T), name);
    }
}
}  // namespace detail

/// The one shared instance of an asset; throws a DataError when it can't be loaded. A class with a
/// `static AssetRef<T> Load(const std::string& name)` loads itself; any other is JSON and needs REGISTER_ASSET.
template <class T>
AssetRef<T> Load(std::string_view name) {
    const auto isWanted = [](const Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; };
    return std::static_pointer_cast<T>(detail::LoadCached(name, typeid(T), detail::LoadUncached<T>, isWanted));
}

}  // namespace driftline::Assets
