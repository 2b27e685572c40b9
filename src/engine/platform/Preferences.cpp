/*
 * Keeps named strings and numbers in one JSON object in memory, loaded from disk when the store is
 * constructed. The getters look only at that memory, while each change edits it and then writes
 * the whole object out again. A value of another type than the one asked for reads as the
 * fallback.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/DataNode.h"
#include "engine/core/Log.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace driftline::Preferences {
namespace {

struct Store : EngineService {
    Store() {
        try {
            const std::optional<Bytes> bytes = Service<Files>().Read(path);
            // When there are no bytes the node is empty and has no members to copy, so the store
            // starts empty. A top level that is not an object ends the same way.
            const DataNode stored = bytes ? DataNode::Parse(AsText(*bytes), path.string()) : DataNode();
            if (const auto* members = stored.As<DataNode::Object>()) values = *members;
        } catch (const std::exception& error) {
            Log::Warning("The preferences can't be read: {}", error.what());
        }
    }

    void Save() const {
        // A failed write is only logged: the change stays in memory and goes out with the next
        // save that succeeds.
        try {
            Service<Files>().Replace(path, AsBytes(DataNode{values}.ToJson()));
        } catch (const std::system_error& error) {
            Log::Error("The preferences can't be stored: {}", error.what());
        }
    }

    Files::Path path = Service<Device>().dataFolder / "preferences.json";
    DataNode::Object values;
};

template <class T>
const T* Get(std::string_view key) {
    const DataNode* value = Service<Store>().values.Find(key);
    return value ? value->As<T>() : nullptr;
}

void Set(std::string_view key, DataNode value) {
    Service<Store>().values[std::string(key)] = std::move(value);
    Service<Store>().Save();
}

}  // namespace

bool Has(std::string_view key) {
    return Service<Store>().values.contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* text = Get<std::string>(key);
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const double* number = Get<double>(key);
    // Numbers are stored as doubles, and casting one outside the range of int is undefined, so it
    // is clamped first: 3e9 gives 2147483647. A fraction is cut off, 2.9 to 2.
    return number ? static_cast<int>(Clamp<double>(*number, INT32_MIN, INT32_MAX)) : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, {std::string(value)});
}

void SetInt(std::string_view key, int value) {
    Set(key, {static_cast<double>(value)});
}

void Delete(std::string_view key) {
    Service<Store>().values.erase(key);
    Service<Store>().Save();
}

void DeleteAll() {
    Service<Store>().values.clear();
    Service<Store>().Save();
}

}  // namespace driftline::Preferences
