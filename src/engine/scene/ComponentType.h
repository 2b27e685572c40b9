#pragma once

#include <span>
#include <typeindex>
#include <unordered_map>

#include "engine/core/OrderedMap.h"
#include "engine/scene/BoundEvent.h"

namespace driftline {

/// Where a reflected field lives: the floats of a number, vector, rectangle or colour, or a flag. Empty for others.
struct FieldAddress {
    std::span<float> floats;
    bool* flag = nullptr;
};

/// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

/// What REGISTER_COMPONENT records about a class.
struct ComponentType {
    using Operation = std::function<void(Component&, const OperationArgument&)>;

    static void Add(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    /// Null for a class that isn't registered.
    static const ComponentType* Of(const Component& component);

    std::string_view name;
    std::type_index type;
    ComponentHooks hooks;
    std::unique_ptr<Component> (*create)();
    void (*read)(const DataReader& data, Component& component);
    void (*copy)(const Component& from, Component& to, const CloneMap& copies);
    FieldAddress (*locate)(Component& component, std::string_view field);
    OrderedMap<std::string_view, Operation> operations;
};

}  // namespace driftline
