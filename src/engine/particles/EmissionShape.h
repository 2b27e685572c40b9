#pragma once

#include "engine/render/MeshRenderer.h"

namespace driftline {

/// Where a particle system's particles are born, and which way they set off.
struct EmissionShape {
    /// Cones open along +z, and circles lie level. A sphere's and a circle's particles fly outward, a mesh's along
    /// its faces' normals.
    enum class Type { Sphere, Cone, Circle, Mesh };
    REFLECT_NESTED_ENUM(Type, Sphere, Cone, Circle, Mesh)

    /// In world space.
    struct Birth {
        Vector3 position;
        Vector3 direction;
        float strength = 1;  ///< A mesh's vertex alpha there.
    };

    bool enabled = true;  ///< False: from the object's position, along its forward axis.
    Type type = Type::Sphere;
    float radius = 0;  ///< Around a mesh, how far births scatter.
    float angle = 25;  ///< Between a cone's axis and its side.
    /// When set, births are on this renderer's mesh, drawn or not, and most frequent where its vertex alpha is highest.
    Ref<MeshRenderer> meshRenderer;

    /// Up to `count` births for a system on `object`: none from a mesh that is missing, empty or fully transparent.
    std::vector<Birth> Sample(int count, const SceneObject& object) const;

    REFLECT(EmissionShape, enabled, type, radius, angle, meshRenderer)
};

}  // namespace driftline
