#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Draws a mesh that follows bones. Only the bones place it, not its own object.
class SkinnedMeshRenderer : public Renderer {
public:
    AssetRef<Mesh> mesh;
    std::vector<Ref<SceneObject>> bones;  ///< One for each of the mesh's bind poses.
    Ref<SceneObject> rootBone;            ///< Without one it is never culled.
    Bounds localBounds;                   ///< Holds every pose, in the root bone's space.
    REFLECT_DERIVED(SkinnedMeshRenderer, Renderer, mesh, bones, rootBone, localBounds)

    void Collect(const Camera& camera, DrawList& items) override;
    /// For each bone, from the mesh's space to the world. Empty when a bone is missing. Valid until the next call.
    std::span<const Matrix4> SkinMatrices();

private:
    std::vector<Matrix4> matrices_;
};

}  // namespace driftline
