#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Gives its object a level grid mesh.
class Quad : public Component {
public:
    Vector2 size{1};
    Vector2 subdivisions{5};  ///< Vertices each way.
    AssetRef<Material> material;
    bool initOnStart = true;

    void Generate();

    void OnStart() override;

    REFLECT(Quad, size, subdivisions, material, initOnStart)
};

}  // namespace driftline
