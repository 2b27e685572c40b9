/*
 * Gives checked access to a DataNode tree and throws errors that spell out the path to the bad
 * value. The typed getters go through Expect, while At, FindMember and ForEachMember step down
 * through Child, which ties each new reader to its parent. Fail has Place follow those ties back
 * to the root. Readers point into the tree and copy nothing, so the tree must outlive them.
 */
#include "engine/assets/DataReader.h"

#include <fmt/core.h>

#include <cmath>

namespace driftline {
namespace {

template <class T>
const T& Expect(const DataReader& data, std::string_view kind) {
    const T* value = data.Node().As<T>();
    // Fail never returns, so the pointer is not null below.
    if (!value) data.Fail(fmt::format("{} is needed here", kind));
    return *value;
}

}  // namespace

bool DataReader::Bool() const {
    return Expect<bool>(*this, "true or false");
}

double DataReader::Number() const {
    return Expect<double>(*this, "a number");
}

int DataReader::Int() const {
    const double number = Number();
    // Tested before the cast, which is undefined for values out of range. NaN fails too, as it
    // never equals itself; the limit is symmetric, so -2147483648 is refused.
    if (number != std::trunc(number) || std::abs(number) > INT32_MAX) Fail("a whole number is needed here");
    return static_cast<int>(number);
}

const std::string& DataReader::String() const {
    return Expect<std::string>(*this, "a text");
}

void DataReader::Floats(std::span<float> values) const {
    if (Size() != values.size()) Fail(fmt::format("{} numbers are needed here", values.size()));
    for (size_t i = 0; i < values.size(); ++i) values[i] = At(i).Float();
}

size_t DataReader::Size() const {
    return Expect<DataNode::List>(*this, "a list").size();
}

DataReader DataReader::At(size_t index) const {
    // Size also proves that the node is a list, which the unchecked access below needs. Index 2 in
    // a list of two reports that at least 3 items are needed.
    if (index >= Size()) Fail(fmt::format("at least {} items are needed here", index + 1));
    return Child((*node_->As<DataNode::List>())[index], {}, index);
}

DataReader DataReader::Member(std::string_view key) const {
    const std::optional<DataReader> member = FindMember(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::optional<DataReader> DataReader::FindMember(std::string_view key) const {
    for (const auto& [name, member] : Expect<DataNode::Object>(*this, "an object")) {
        // The label views the key stored in the tree, not the caller's `key`, which may be gone
        // before the reader is.
        if (name == key) return Child(member, name, 0);
    }
    return std::nullopt;
}

void DataReader::ForEachMember(const std::function<void(const std::string&, const DataReader&)>& visit) const {
    for (const auto& [key, member] : Expect<DataNode::Object>(*this, "an object")) visit(key, Child(member, key, 0));
}

void DataReader::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

DataReader DataReader::Child(const DataNode& node, std::string_view key, size_t index) const {
    DataReader child(node, key, owner_);
    child.parent_ = this;
    child.index_ = index;
    return child;
}

// Builds the path from the root down: "a.json", then "a.json: keys", "a.json: keys[1]" and
// "a.json: keys[1].time". The colon follows the root alone; an empty label marks a list item.
std::string DataReader::Place() const {
    if (!parent_) return std::string(label_);
    if (label_.empty()) return fmt::format("{}[{}]", parent_->Place(), index_);
    return fmt::format("{}{}{}", parent_->Place(), parent_->parent_ ? "." : ": ", label_);
}

}  // namespace driftline
