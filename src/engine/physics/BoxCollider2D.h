#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// An upright box in its object's x/y plane. It only marks out an area: nothing collides with it.
class BoxCollider2D : public Component {
public:
    Vector2 offset{0};
    Vector2 size{1};

    REFLECT(BoxCollider2D, offset, size)

    Bounds WorldBounds() const {
        const Vector3 scale = Object().WorldScale();
        return {Object().TransformPoint(Vector3(offset, 0)), Vector3(size * Vector2(scale), 0)};
    }
};

}  // namespace driftline
