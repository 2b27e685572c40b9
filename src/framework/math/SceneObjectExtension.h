#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline::SceneObjectExtension {

/// The first object of that name in the tree, depth first and `go` included.
inline SceneObject* FindByName(SceneObject& go, std::string_view name) {
    return go.name == name ? &go : go.FindDescendant(name);
}

}  // namespace driftline::SceneObjectExtension
