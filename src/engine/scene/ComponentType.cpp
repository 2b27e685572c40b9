/*
 * Keeps the registered component classes, found by name or by an object's dynamic type.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace driftline {
namespace {

struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& Types() {
    // Built on first use, so registration during static initialisation works in whatever order it
    // runs.
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentType::Add(ComponentType type) {
    // Map nodes don't move, so byType can point into byName. A repeated name keeps the first
    // entry.
    const ComponentType& added = Types().byName.emplace(type.name, std::move(type)).first->second;
    Types().byType.emplace(added.type, &added);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = Types().byType.find(typeid(component));
    return found == Types().byType.end() ? nullptr : found->second;
}

}  // namespace driftline
