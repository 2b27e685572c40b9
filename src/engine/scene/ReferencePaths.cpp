/*
 * Turns a path written in scene or template data into the object or component that a reference
 * needs. ResolveReference splits the path at its first slash and, unless it starts with a dot,
 * lets Search walk outwards from the owner: what lies below it, the owner itself, then the same
 * around each ancestor. A candidate counts only if the rest of the path leads on from it to
 * something that `accepts` approves, so a namesake that falls short doesn't end the search.
 */
#include <fmt/core.h>

#include "engine/assets/ReadData.h"
#include "engine/scene/Scenes.h"

namespace driftline {
namespace {

/// Looks for the nearest object at a path that offers what a reference needs.
struct Search {
    Referable* Offer(SceneObject* object) const {
        if (!object || accepts(*object)) return object;
        for (const auto& component : object->Components()) {
            if (accepts(*component)) return component.get();
        }
        return nullptr;
    }

    // For "Door/Handle", `first` is "Door" and `rest` is "/Handle"; Find takes the empty step
    // before the slash as the object itself. For plain "Door", `rest` is empty and Find returns
    // the object.
    Referable* Try(const SceneObject& object) const {
        return object.name == first ? Offer(object.Find(rest)) : nullptr;
    }

    Referable* Under(const SceneObject& parent, const SceneObject* searched) const {
        for (const auto& child : parent.Children()) {
            if (child.get() == searched) continue;
            if (Referable* found = Try(*child)) return found;
            if (Referable* found = Under(*child, nullptr)) return found;
        }
        return nullptr;
    }

    // `searched` is the subtree the walk has just left, skipped so that it isn't searched twice.
    Referable* Around(const SceneObject& scope, const SceneObject* searched) const {
        if (Referable* found = Under(scope, searched)) return found;
        if (Referable* found = Try(scope)) return found;
        const SceneObject* parent = scope.Find("..");
        return parent ? Around(*parent, &scope) : nullptr;
    }

    std::string_view first, rest;
    bool (*accepts)(Referable&);
};

}  // namespace

Referable& detail::ResolveReference(const DataReader& data, bool (*accepts)(Referable&)) {
    const std::string_view path = data.String();
    if (!data.Owner()) data.Fail("only a scene or a template can refer to objects");

    const size_t slash = std::min(path.find('/'), path.size());
    const Search search{path.substr(0, slash), path.substr(slash), accepts};
    // A dotted path such as "../Lamp" is followed from the owner alone, with no wider search.
    Referable* found =
        path.starts_with('.') ? search.Offer(data.Owner()->Find(path)) : search.Around(*data.Owner(), nullptr);
    if (!found) data.Fail(fmt::format("there is no object \"{}\" with the component needed here", path));
    return *found;
}

}  // namespace driftline
