#pragma once

#include "engine/assets/ReadData.h"

/// In the class's source file: lets JSON assets be of this class, as the declared type or by their "type" member.
#define REGISTER_ASSET(Type) static const bool kIsRegistered##Type = ::driftline::detail::RegisterAsset<Type>(#Type);

namespace driftline::detail {

using AssetFactory = AssetRef<Asset> (*)(const DataReader&);
void AddAssetType(std::string_view name, std::type_index type, AssetFactory factory);

template <class T>
bool RegisterAsset(std::string_view name) {
    AddAssetType(name, typeid(T), [](const DataReader& data) -> AssetRef<Asset> {
        auto asset = std::make_shared<T>();
        ReadData(data, *asset);
        return asset;
    });
    return true;
}

}  // namespace driftline::detail
