/*
 * Converts between JSON text and DataNode trees, with nlohmann's ordered JSON value as the step
 * between. Parse hands the parsed value to FromJson, and ToJson dumps what AsJson builds; both
 * helpers recurse through lists and objects. Library exceptions from parsing leave as DataErrors
 * that name the file.
 */
#include "engine/assets/DataNode.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace driftline {
namespace {

using Json = nlohmann::ordered_json;

// Moves the strings out of `json`, which is not to be used afterwards. JSON null falls through to
// the empty node at the end.
DataNode FromJson(Json& json) {
    if (json.is_boolean()) return {json.get<bool>()};
    // Integers become doubles too, so those beyond 2^53 can lose their last digits.
    if (json.is_number()) return {json.get<double>()};
    if (json.is_string()) return {std::move(json.get_ref<std::string&>())};
    if (json.is_array()) {
        DataNode::List list;
        list.reserve(json.size());
        for (Json& item : json) list.push_back(FromJson(item));
        return {std::move(list)};
    }
    if (json.is_object()) {
        DataNode::Object object;
        for (auto member = json.begin(); member != json.end(); ++member) object[member.key()] = FromJson(*member);
        return {std::move(object)};
    }
    return {};
}

Json AsJson(const DataNode& node) {
    if (const bool* flag = node.As<bool>()) return *flag;
    if (const double* number = node.As<double>()) {
        // Writes 3.0 as 3 and keeps 2.5. Below 1e15 a whole double fits int64_t exactly;
        // infinities and NaN fail the first comparison and skip the cast.
        const bool isWhole = std::abs(*number) < 1e15 && *number == std::trunc(*number);
        return isWhole ? Json(static_cast<int64_t>(*number)) : Json(*number);
    }
    if (const std::string* text = node.As<std::string>()) return *text;
    // Starts as JSON null, which is what a null node returns.
    Json json;
    if (const DataNode::List* list = node.As<DataNode::List>()) {
        json = Json::array();
        for (const DataNode& item : *list) json.push_back(AsJson(item));
    } else if (const DataNode::Object* object = node.As<DataNode::Object>()) {
        json = Json::object();
        for (const auto& [key, member] : *object) json[key] = AsJson(member);
    }
    return json;
}

}  // namespace

DataNode DataNode::Parse(std::string_view json, std::string_view file) {
    try {
        Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        return FromJson(parsed);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's bracketed exception id off the front of the message.
        throw DataError(fmt::format("{}: {}", file, message.substr(message.find("] ") + 2)));
    }
}

std::string DataNode::ToJson() const {
    // Invalid UTF-8 is written as the replacement character; the default handler would throw.
    return AsJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const DataNode* DataNode::Find(std::string_view key) const {
    const Object* object = As<Object>();
    return object ? object->Find(key) : nullptr;
}

}  // namespace driftline
