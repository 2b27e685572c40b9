#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Holds its object's mesh, for the MeshRenderer beside it to draw or for particles to be born on.
class MeshFilter : public Component {
public:
    AssetRef<Mesh> mesh;

    REFLECT(MeshFilter, mesh)
};

}  // namespace driftline
