/*
 * Draws random births for a particle system. Plain shapes are sampled in the system's own space by
 * LocalBirth, meshes in their object's space by MeshSampler, and ToWorld then carries each birth
 * into world space. A set mesh renderer takes precedence over the shape's type, while a disabled
 * shape ignores both.
 */
#include "engine/particles/EmissionShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particles/EffectRandom.h"

namespace driftline {
namespace {

using Birth = EmissionShape::Birth;
using EffectRandom::Fraction;

Vector2 OnCircle() {
    const float angle = 2 * std::numbers::pi_v<float> * Fraction();
    return {std::cos(angle), std::sin(angle)};
}

/// A direction at most `degrees` from +z, all equally likely.
Vector3 InCone(float degrees) {
    // Equal steps in z cut bands of equal area from a sphere, so an even z gives even directions.
    // At 180 degrees z runs from 1 to -1, the whole sphere.
    const float z = glm::mix(1.0f, std::cos(glm::radians(degrees)), Fraction());
    return {OnCircle() * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

Birth LocalBirth(const EmissionShape& shape) {
    // ToWorld turns this into the object's position and forward axis.
    if (!shape.enabled) return {Vector3(0), Vector3(0, 0, 1)};
    const float fraction = Fraction();
    if (shape.type == EmissionShape::Type::Cone) {
        const Vector3 direction = InCone(shape.angle);
        // The square root evens out births over the disc, whose area grows with the radius
        // squared: half of them fall beyond 0.71 of the radius.
        return {Vector3(OnCircle() * std::sqrt(fraction) * shape.radius, 0), direction};
    }
    if (shape.type == EmissionShape::Type::Circle) {
        const Vector2 outward = OnCircle();
        const Vector3 direction(outward.x, 0, outward.y);
        return {direction * std::sqrt(fraction) * shape.radius, direction};
    }
    const Vector3 direction = InCone(180);
    // A ball's volume grows with the cube, hence the cube root.
    return {direction * std::cbrt(fraction) * shape.radius, direction};
}

// Picks triangles in proportion to area times vertex alpha, through running sums of their weights.
// It keeps a reference to the mesh, which must outlive it.
class MeshSampler {
public:
    explicit MeshSampler(const Mesh& mesh) : mesh_(mesh) {
        float total = 0;
        for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
            total += glm::length(FaceNormal(first)) * (Alpha(first) + Alpha(first + 1) + Alpha(first + 2));
            runningWeights_.push_back(total);
        }
    }

    // Must be false before Sample is called, which reads the last sum. Negated so that a NaN total
    // counts as empty.
    bool IsEmpty() const { return runningWeights_.empty() || !(runningWeights_.back() > 0); }

    Birth Sample() const {
        const float weight = Fraction() * runningWeights_.back();
        // Weights 1, 0, 3 sum to 1, 1, 4: a draw below 1 picks the first triangle, the rest the
        // third, and the weightless one is passed over. Leaving the last sum out of the search
        // keeps a draw equal to the total on the last triangle.
        const auto triangle = std::upper_bound(runningWeights_.begin(), runningWeights_.end() - 1, weight);
        const std::size_t first = 3 * (triangle - runningWeights_.begin());
        // How far from the first corner toward the opposite side; the square root makes up for the
        // triangle being narrow near that corner.
        const float reach = std::sqrt(Fraction());
        const float across = Fraction();
        const Vector3 shares(1 - reach, reach * (1 - across), reach * across);
        return {glm::mat3(Corner(first), Corner(first + 1), Corner(first + 2)) * shares, FaceNormal(first),
                glm::dot(shares, Vector3(Alpha(first), Alpha(first + 1), Alpha(first + 2)))};
    }

private:
    Vector3 Corner(std::size_t index) const { return mesh_.vertices[mesh_.triangles[index]]; }

    float Alpha(std::size_t index) const {
        // Colours count only when there is one for each vertex; otherwise the mesh is taken as
        // opaque.
        if (mesh_.colors.size() != mesh_.vertices.size()) return 1;
        return std::clamp(mesh_.colors[mesh_.triangles[index]].a, 0.0f, 1.0f);
    }

    /// Twice as long as the face is large.
    Vector3 FaceNormal(std::size_t first) const {
        return glm::cross(Corner(first + 1) - Corner(first), Corner(first + 2) - Corner(first));
    }

    const Mesh& mesh_;
    std::vector<float> runningWeights_;
};

/// Turns births from an object's space into the world's.
class ToWorld {
public:
    explicit ToWorld(const SceneObject& object) : matrix_(object.LocalToWorld()), rotation_(object.Rotation()) {}

    Birth operator()(const Birth& birth) const {
        // Directions take the rotation alone, so the object's scale doesn't change their length.
        return {TransformPoint(matrix_, birth.position), rotation_ * Normalized(birth.direction), birth.strength};
    }

private:
    // Taken once for all of a frame's births: the rotation is worked out through every parent at each asking.
    Matrix4 matrix_;
    Quaternion rotation_;
};

}  // namespace

std::vector<Birth> EmissionShape::Sample(int count, const SceneObject& object) const {
    std::vector<Birth> births;
    // A negative count would turn into a huge unsigned size.
    births.reserve(std::max(count, 0));
    if (!enabled || (type != Type::Mesh && !meshRenderer)) {
        const ToWorld inWorld(object);
        for (int i = 0; i < count; ++i) births.push_back(inWorld(LocalBirth(*this)));
        return births;
    }
    const MeshFilter* filter = meshRenderer ? meshRenderer->GetComponent<MeshFilter>() : nullptr;
    if (!filter || !filter->mesh) return births;
    const MeshSampler sampler(*filter->mesh);
    // The mesh's own object, which need not be the one that carries the system.
    const ToWorld inWorld(filter->Object());
    for (int i = 0; i < count && !sampler.IsEmpty(); ++i) {
        births.push_back(inWorld(sampler.Sample()));
        // Added after the move to world space, so the object's scale doesn't stretch the scatter.
        const float scatter = radius * Fraction();
        births.back().position += InCone(180) * scatter;
    }
    return births;
}

}  // namespace driftline
