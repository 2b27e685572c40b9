#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace driftline {

/// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    void Collect(const Camera& camera, DrawList& items) override;

    REFLECT_DERIVED(MeshRenderer, Renderer)
};

}  // namespace driftline
