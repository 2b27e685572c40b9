/*
 * Keeps the list of asset classes that JSON can describe and makes assets from it. REGISTER_ASSET
 * adds entries through AddAssetType during static initialisation. Create then picks an entry, runs
 * its factory to read the fields, sets the name and calls OnLoaded last, so that OnLoaded sees
 * both.
 */
#include "engine/assets/RegisterAsset.h"

namespace driftline {
namespace {

struct AssetType {
    std::string_view name;
    std::type_index type;
    detail::AssetFactory factory;
};

std::vector<AssetType>& AssetTypes() {
    // Built on first use, so static initialisers in other source files can register in any order.
    static std::vector<AssetType> types;
    return types;
}

const AssetType& ChooseType(const DataReader& data, std::type_index declared) {
    const std::optional<DataReader> named = data.FindMember("type");
    const AssetType* fallback = nullptr;
    for (const AssetType& type : AssetTypes()) {
        // A matching "type" wins at once; otherwise the declared class is used if it is
        // registered, even when "type" names something unknown.
        if (named && named->IsString() && type.name == named->String()) return type;
        if (type.type == declared) fallback = &type;
    }
    if (!fallback) data.Fail("\"type\" must name a known kind of asset");
    return *fallback;
}

}  // namespace

void detail::AddAssetType(std::string_view name, std::type_index type, AssetFactory factory) {
    AssetTypes().push_back({name, type, factory});
}

AssetRef<Asset> Assets::detail::Create(const DataReader& data, std::type_index declared, std::string_view name) {
    AssetRef<Asset> asset = ChooseType(data, declared).factory(data);
    const std::optional<DataReader> ownName = data.FindMember("name");
    asset->name = ownName ? ownName->String() : std::filesystem::path(name).stem().string();
    try {
        asset->OnLoaded();
    } catch (const std::exception& error) {
        // Adds the asset's place to whatever OnLoaded threw.
        data.Fail(error.what());
    }
    return asset;
}

}  // namespace driftline
