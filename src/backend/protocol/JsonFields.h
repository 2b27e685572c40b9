/*
 * Converts C++ values to JSON and back by recursion over their types. `Write` and `Read` choose a
 * branch at compile time and mirror each other, so a change to one usually needs its counterpart
 * in the other. A struct described to Boost.Describe needs no code here: `ForEachField` supplies
 * its fields and their JSON names. Whatever fits no special branch is left to nlohmann's own
 * conversions.
 */
#pragma once

// Reads and writes described structs as JSON. Slow to compile: only for the few source files that speak JSON.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "backend/protocol/CloudData.h"

namespace driftline::backend::json {

using Json = nlohmann::json;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
// A type without `value_type` simply doesn't satisfy this, so plain types fall through to the
// later branches.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

inline void Require(bool holds, const char* complaint) {
    if (!holds) throw std::invalid_argument(complaint);
}

/// Throws a `std::exception` on malformed or absurdly nested text.
inline Json Parse(std::string_view text) {
    constexpr int kMaxDepth = 16;
    // Called at each step of the parse, so the exception stops a deeply nested text before the
    // rest is read. Returning true keeps the value.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= kMaxDepth, "nested too deeply");
        return true;
    });
}

inline std::string Print(const Json& json) {
    // Compact output. Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T, class Visitor>
void ForEachField(T& object, Visitor visit) {
    using namespace boost::describe;
    // Inherited members count too, which is how `CreatePlayer` gets the fields of `DetailChanges`.
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>([&](auto member) {
        std::string name = member.name;
        // The JSON name is the member's with a capital: `accessToken` becomes "AccessToken".
        // Renaming a member therefore changes the wire format.
        name[0] = static_cast<char>(std::toupper(name[0]));
        visit(name, object.*member.pointer);
    });
}

template <class T>
Json Write(const T& value) {
    if constexpr (Described<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const std::string& name, const auto& field) {
            // An empty optional is written as null, and its field is then left out altogether.
            if (Json written = Write(field); !written.is_null()) object[name] = std::move(written);
        });
        return object;
    } else if constexpr (Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (std::same_as<T, DataValue>) {
        Json object = Json::object();
        // Keeps the held type: the double 2.0 prints as "2.0" and is read back as a double, the
        // integer 2 as an integer.
        for (const auto& [name, field] : value) object[name] = std::visit([](auto& held) { return Json(held); }, field);
        return object;
    } else {
        return Json(value);
    }
}

inline bool IsInt(const Json& json) {
    // Unsigned comes first, because `is_number_integer` is true for it as well and a value above
    // the signed 64-bit range would wrap in the second test. 3000000000 is refused here.
    if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

inline DataField ReadDataField(const Json& json) {
    // Integers are tested first, since `is_number` covers them too. At the end `get` throws for
    // anything but a string, so booleans, nulls and nested values are refused.
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    return json.get<std::string>();
}

/// Throws a `std::exception` when a value has the wrong type or a field that isn't optional is missing.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Described<T>) {
        Require(json.is_object(), "an object is expected");
        ForEachField(value, [&]<class Field>(const std::string& name, Field& field) {
            // A missing optional field is skipped; for any other, `at` throws.
            if (!Optional<Field> || json.contains(name)) Read(json.at(name), field);
        });
    } else if constexpr (Optional<T>) {
        // Null leaves the optional as it was, so null and absent read alike.
        if (!json.is_null()) Read(json, value.emplace());
    } else if constexpr (List<T>) {
        Require(json.is_array(), "an array is expected");
        // Appends, so the list should be empty beforehand.
        for (const Json& element : json) Read(element, value.emplace_back());
    } else if constexpr (std::same_as<T, DataValue>) {
        Require(json.is_object(), "an object is expected");
        for (const auto& field : json.items()) value[field.key()] = ReadDataField(field.value());
    } else {
        // Without this `get_to` would convert silently, turning 1.5 into 1.
        if constexpr (std::same_as<T, int>) Require(IsInt(json), "a 32-bit integer is expected");
        json.get_to(value);
    }
}

}  // namespace driftline::backend::json
