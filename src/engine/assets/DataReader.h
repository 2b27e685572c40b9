#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/assets/DataNode.h"

namespace driftline {

class SceneObject;

/// A place in a data file. Every accessor throws a DataError that names it when the value isn't what was asked for.
/// A reader points at the one it came from, which must outlive it.
class DataReader {
public:
    /// `owner` is the scene object that paths are resolved from, if there is one.
    DataReader(const DataNode& node, std::string_view place, SceneObject* owner = nullptr)
        : node_(&node), label_(place), owner_(owner) {}

    const DataNode& Node() const { return *node_; }
    SceneObject* Owner() const { return owner_; }
    bool IsNull() const { return node_->IsNull(); }
    bool IsBool() const { return node_->As<bool>(); }
    bool IsNumber() const { return node_->As<double>(); }
    bool IsString() const { return node_->As<std::string>(); }
    bool IsList() const { return node_->As<DataNode::List>(); }
    bool IsObject() const { return node_->As<DataNode::Object>(); }

    bool Bool() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    int Int() const;
    const std::string& String() const;
    /// Fills `values` from a list of exactly that many numbers.
    void Floats(std::span<float> values) const;

    /// The length of a list.
    size_t Size() const;
    DataReader At(size_t index) const;
    DataReader Member(std::string_view key) const;
    std::optional<DataReader> FindMember(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const DataReader& value)>& visit) const;

    /// "file: member.list[2]"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataReader Child(const DataNode& node, std::string_view key, size_t index) const;

    const DataNode* node_;
    std::string_view label_;  ///< The member's key, the file at the root, empty for a list item.
    SceneObject* owner_;
    const DataReader* parent_ = nullptr;
    size_t index_ = 0;
};

}  // namespace driftline
