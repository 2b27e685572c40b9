#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeTraits.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/KeyframeCurve.h"
#include "engine/math/Rect.h"

namespace driftline {

// A type with a JSON form of its own declares a ReadValue overload beside itself.
void ReadValue(const DataReader& data, bool& value);
void ReadValue(const DataReader& data, int& value);
void ReadValue(const DataReader& data, float& value);
void ReadValue(const DataReader& data, std::string& value);
void ReadValue(const DataReader& data, DataNode& value);
/// A list of its components, or one number for all of them.
void ReadValue(const DataReader& data, Vector2& value);
void ReadValue(const DataReader& data, Vector3& value);
void ReadValue(const DataReader& data, Vector4& value);
/// [pitch, yaw, roll]
void ReadValue(const DataReader& data, Quaternion& value);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a] or [colour, alpha]
void ReadValue(const DataReader& data, Color& value);
/// [x, y, width, height]
void ReadValue(const DataReader& data, Rect& value);
/// [center, size]
void ReadValue(const DataReader& data, Bounds& value);
/// A constant, a list of [time, value] (smooth) or [time, value, inSlope, outSlope], or {"linear": [[time, value]]}
void ReadValue(const DataReader& data, KeyframeCurve& value);
/// A list of [time, colour]
void ReadValue(const DataReader& data, Gradient& value);

/// Reads any value that data files can hold.
template <class T>
void ReadData(const DataReader& data, T& value);

template <class T>
T ReadAs(const DataReader& data) {
    T value{};
    ReadData(data, value);
    return value;
}

/// Reads one listed field; false when T has none of that name.
template <class T>
bool ReadField(std::string_view key, const DataReader& data, T& object) {
    bool found = false;
    ForEachField<T>([&](std::string_view name, auto field) {
        if (name != key) return;
        found = true;
        ReadData(data, object.*field);
    });
    return found;
}

/// Reads the listed fields that the data names; the others keep their values.
template <class T>
void ReadFields(const DataReader& data, T& object) {
    data.ForEachMember([&](const std::string& key, const DataReader& member) {
        if (ReadField(key, member, object)) return;
        const bool isAssetHeader = std::is_base_of_v<Asset, T> && (key == "type" || key == "name");
        if (!isAssetHeader) member.Fail("unknown field");
    });
}

namespace detail {

/// The object at the path that `data` holds, or its first component, whichever `accepts` takes.
Referable& ResolveReference(const DataReader& data, bool (*accepts)(Referable&));

template <class T>
void ReadReference(const DataReader& data, Ref<T>& value) {
    const auto accepts = [](Referable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = data.IsNull() ? nullptr : dynamic_cast<T*>(&ResolveReference(data, accepts));
}

template <class T>
void ReadAsset(const DataReader& data, AssetRef<T>& value) {
    if (data.IsNull()) {
        value = nullptr;
    } else if (data.IsString()) {
        try {
            value = Assets::Load<T>(data.String());
        } catch (const DataError& error) {
            data.Fail(error.what());
        }
    } else if constexpr (requires { T::FromData(data); }) {
        value = T::FromData(data);
    } else {
        value = std::dynamic_pointer_cast<T>(Assets::detail::Create(data, typeid(T), ""));
        if (!value) data.Fail("an asset of another type is needed here");
    }
}

template <class T>
void ReadTable(const DataReader& data, T& table) {
    table.clear();
    data.ForEachMember([&](const std::string& key, const DataReader& member) {
        using Key = typename T::key_type;
        if constexpr (ReflectedEnum<Key>) {
            const std::optional<Key> enumerator = ParseEnum<Key>(key);
            if (!enumerator) member.Fail("unknown key");
            ReadData(member, table[*enumerator]);
        } else {
            ReadData(member, table[key]);
        }
    });
}

}  // namespace detail

template <class T>
void ReadData(const DataReader& data, T& value) {
    if constexpr (requires { ReadValue(data, value); }) {
        ReadValue(data, value);
    } else if constexpr (ReflectedEnum<T>) {
        const std::optional<T> enumerator = ParseEnum<T>(data.String());
        if (!enumerator) data.Fail("unknown value \"" + data.String() + '"');
        value = *enumerator;
    } else if constexpr (kIsInstanceOf<T, Ref>) {
        detail::ReadReference(data, value);
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        detail::ReadAsset(data, value);
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        value.reset();
        if (!data.IsNull()) ReadData(data, value.emplace());
    } else if constexpr (kIsInstanceOf<T, std::vector>) {
        value.clear();
        for (size_t i = 0; i < data.Size(); ++i) value.push_back(ReadAs<typename T::value_type>(data.At(i)));
    } else if constexpr (kIsArray<T>) {
        if (data.Size() != value.size()) data.Fail(std::to_string(value.size()) + " items are needed");
        for (size_t i = 0; i < value.size(); ++i) ReadData(data.At(i), value[i]);
    } else if constexpr (Table<T>) {
        detail::ReadTable(data, value);
    } else {
        static_assert(Reflected<T>, "this type needs REFLECT or a ReadValue overload");
        ReadFields(data, value);
    }
}

}  // namespace driftline
