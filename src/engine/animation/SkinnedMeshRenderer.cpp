/*
 * Queues a skinned mesh for drawing, posed by its bones. Collect culls and picks the level of
 * detail by the root bone, then passes on the matrices that SkinMatrices rebuilds on each call.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

std::span<const Matrix4> SkinnedMeshRenderer::SkinMatrices() {
    matrices_.clear();
    for (std::size_t i = 0; mesh && i < mesh->bindPoses.size(); ++i) {
        if (i >= bones.size() || !bones[i]) return {};
        matrices_.push_back(bones[i]->LocalToWorld() * mesh->bindPoses[i]);
    }
    return matrices_;
}

void SkinnedMeshRenderer::Collect(const Camera& camera, DrawList& items) {
    if (!mesh) return;
    const Mesh* drawn = mesh.get();
    if (rootBone) {
        const Matrix4 root = rootBone->LocalToWorld();
        if (!camera.MaySee(localBounds, root)) return;
        if (mesh->coarser && camera.ShareOfHeight(localBounds, root) < mesh->coarserBelow) drawn = mesh->coarser.get();
    }
    // These come from the full mesh's bind poses even when the coarser one is drawn, so both must
    // number their joints alike.
    const std::span<const Matrix4> matrices = SkinMatrices();
    if (!matrices.empty()) AddMesh(items, *drawn, Matrix4(1), matrices);
}

REGISTER_COMPONENT(SkinnedMeshRenderer)

}  // namespace driftline
