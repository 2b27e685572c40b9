/*
 * Builds one mesh of camera-facing quads from the living particles, afresh on every Collect.
 * AddQuad appends four corners and two triangles per particle, and takes size and colour from
 * SizeOf and ColorOf, which depend on the share of life spent. The corners are stored in world
 * space, so the mesh is culled and drawn with the identity matrix.
 */
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

namespace driftline {
namespace {

// The order runs round the quad from the bottom left; AddQuad's triangles (0, 1, 2) and (0, 2, 3)
// depend on it.
constexpr Vector2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

}  // namespace

void ParticleSystem::Collect(const Camera& camera, DrawList& items) {
    if (particles_.empty() || materials.empty()) return;
    const Matrix4 toWorld = worldSpace ? Matrix4(1) : Object().LocalToWorld();
    const Matrix4 view = camera.ViewMatrix();
    mesh_.dynamic = true;
    mesh_.Clear();
    for (const Particle& particle : particles_) AddQuad(particle, toWorld, view);
    mesh_.Apply();
    if (camera.MaySee(mesh_.bounds, Matrix4(1))) AddMesh(items, mesh_, Matrix4(1));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const SizeOverLifetime& growth = sizeOverLifetime;
    if (!growth.enabled) return particle.size;
    const float factor = growth.curve.KeyCount() > 0 ? growth.curve.Evaluate(particle.age / particle.lifetime) : 1;
    // With size 2, a curve value of 0.5, constants 1 and 3 and seed 0.25, the mix is 1.5 and the
    // result 2 * 0.5 * 1.5 = 1.5.
    return particle.size * factor * glm::mix(growth.constantMin, growth.constantMax, particle.seed);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

/// Besides the sheet's coordinates, shaders get the share of life spent and the size in uv1, and in the normal the
/// way from the particle's centre to the corner.
void ParticleSystem::AddQuad(const Particle& particle, const Matrix4& toWorld, const Matrix4& view) {
    const Vector3 center = toWorld * Vector4(particle.position, 1);
    // The length of the first column is the scale along the object's x axis, which stands for all
    // three.
    const float size = SizeOf(particle) * glm::length(Vector3(toWorld[0]));
    const float angle = glm::radians(particle.rotation);
    Vector2 up(std::sin(angle), std::cos(angle));
    float length = size;
    // A w of 0 keeps the translation out, and dropping z leaves only the motion across the view. A
    // streak replaces the particle's own rotation.
    const Vector2 streak = view * toWorld * Vector4(particle.velocity * stretch, 0);
    if (const float reach = glm::length(streak); reach > 0) {
        up = streak / reach;
        length += reach;
    }
    const Vector2 right(up.y, -up.x);
    const glm::mat3 fromView = glm::transpose(glm::mat3(view));

    const float life = particle.age / particle.lifetime;
    const Color color = ColorOf(particle);
    const int side = std::max(tiles, 1);
    // With 4 tiles a side, seed 0.6 gives 9.6 and so tile 9: column 1, row 2. Seed 1 would give
    // 16, one past the end, hence the limit.
    const int tile = std::min(static_cast<int>(particle.seed * side * side), side * side - 1);
    const int first = static_cast<int>(mesh_.vertices.size());
    for (const Vector2& corner : kCorners) {
        mesh_.vertices.push_back(center +
                                 fromView * Vector3(right * corner.x * size + up * corner.y * length, 0) * 0.5f);
        mesh_.normals.push_back(fromView * Vector3(right * corner.x + up * corner.y, 0));
        mesh_.uv0.push_back((Vector2(tile % side, tile / side) + corner * 0.5f + 0.5f) / static_cast<float>(side));
        mesh_.uv1.emplace_back(life, size);
        mesh_.colors.push_back(color);
    }
    mesh_.AddTriangle(first, first + 1, first + 2);
    mesh_.AddTriangle(first, first + 2, first + 3);
}

}  // namespace driftline
