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
    if (rootBone && !camera.MaySee(localBounds, rootBone->LocalToWorld())) return;
    const std::span<const Matrix4> matrices = SkinMatrices();
    if (!matrices.empty()) AddMesh(items, *mesh, Matrix4(1), matrices);
}

REGISTER_COMPONENT(SkinnedMeshRenderer)

}  // namespace driftline
