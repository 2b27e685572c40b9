/*
 * Computes world transforms on demand from the local values, which are the only ones set directly.
 * A changed local value marks the object and its descendants stale, and LocalToWorld rebuilds a
 * stale matrix when it is next asked for. The world setters convert into the parent's space and go
 * through the local ones.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/SceneObject.h"

namespace driftline {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position) InvalidateWorldTransform();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) InvalidateWorldTransform();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) InvalidateWorldTransform();
}

void SceneObject::InvalidateWorldTransform() {
    // Everything under a stale object is stale already.
    if (std::exchange(worldStale_, true)) return;
    // Relies on LocalToWorld bringing the parents up to date first, so that no fresh object sits
    // below a stale one other than the hidden root.
    for (const auto& child : children_) child->InvalidateWorldTransform();
}

const Matrix4& SceneObject::LocalToWorld() const {
    if (std::exchange(worldStale_, false)) {
        localToWorld_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
        // The parent's matrix goes on the left: with no turn or scaling, local x = 2 under a
        // parent at x = 10 gives 12. At the top, the hidden root's transform is left out.
        if (Parent()) localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        ++transformVersion_;
    }
    return localToWorld_;
}

uint32_t SceneObject::TransformVersion() const {
    // Brings pending changes into the count; otherwise a stale cache would see its old number.
    LocalToWorld();
    return transformVersion_;
}

Matrix4 SceneObject::WorldToLocal() const {
    return glm::affineInverse(LocalToWorld());
}

// Multiplies quaternions rather than reading the matrix, which has the scale mixed in.
Quaternion SceneObject::Rotation() const {
    return Parent() ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vector3 SceneObject::WorldScale() const {
    return Parent() ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(Parent() ? Inverse(parent_->Rotation()) * rotation : rotation));
}

}  // namespace driftline
