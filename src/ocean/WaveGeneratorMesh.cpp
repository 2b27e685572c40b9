/*
 * Builds the sheet as a grid of rows along z, each row sampled from one cross-section. BuildWave
 * sizes the buffers, lets FillRow write the rows and their side skirts, adds the end skirts, and
 * then derives texture coordinates, colours, triangles, normals and sections, in that order, since
 * each step reads earlier ones. A GPU sheet is built once from the shape at time 0 and bent by the
 * shader; the other kind is refilled whenever the clock moves. For that kind BuildParticleMesh can
 * also pick out the foamy triangles that spray is born on.
 */
#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "ocean/WaveGenerator.h"
#include "ocean/curves/WaveBezier.h"
#include "ocean/shape/GridFraction.h"

namespace driftline {
namespace {

constexpr float kGpuSeawardSkirtShare = 0.25f;
// The shader raises the flat sheet and spreads its rows; its bounds must hold the result.
constexpr float kGpuBoundsHeight = 200;
constexpr float kGpuBoundsStretch = 2;
// Foam at or below this births no spray; BuildParticleMesh compares it with vertex alpha.
constexpr float kLeastFoam = 0.025f;
// A camera near the rider sees about half of the rows; a section of a few rows leaves out most of the rest.
constexpr int kRowsASection = 6;

/// Where the water shader lays a vertex along the wave: it crowds the rows round the rider and spreads them to twice
/// as far at the ends (kGpuBoundsStretch).
float SpreadAlong(float z, float rowFraction) {
    // The factor is 0.5 in the middle row, 0.875 at fraction 0.75 and 2 at either end.
    const float fromMiddle = 2 * rowFraction - 1;
    return z * (0.5f + 1.5f * fromMiddle * fromMiddle);
}

/// Sections of a few rows each, in the triangles' order. Those of the shader's sheet take the whole mesh's bounds
/// across and up, where the shader moves the vertices, and their own along the wave.
void CutIntoSections(Mesh& mesh, int columns, bool spread) {
    mesh.sections.clear();
    // Six indices a quad, so a cut falls between rows. With 100 x 100 points a section has 99 * 6
    // * 6 = 3564 indices, and the 58806 of the sheet make 16 full sections and one of 1782.
    const int perSection = (columns - 1) * 6 * kRowsASection;
    const int count = static_cast<int>(mesh.triangles.size());
    for (int first = 0; first < count; first += perSection) {
        const int length = std::min(perSection, count - first);
        const auto placed = [&](Mesh::Index vertex) {
            Vector3 point = mesh.vertices[vertex];
            // Relies on uv1.x holding the row fraction, which FillRow writes for a GPU sheet in
            // Time mode.
            if (spread) point.z = SpreadAlong(point.z, mesh.uv1[vertex].x);
            return point;
        };
        Bounds bounds =
            Bounds::Around(std::span(mesh.triangles).subspan(first, length) | std::views::transform(placed));
        if (spread) {
            bounds.center = {mesh.bounds.center.x, mesh.bounds.center.y, bounds.center.z};
            bounds.size = {mesh.bounds.size.x, mesh.bounds.size.y, bounds.size.z};
        }
        mesh.sections.push_back({{first, length}, bounds});
    }
}

// Leaves uv0 out, because BuildWave computes it for all vertices once the skirts are in place.
void CopyVertex(Mesh& mesh, int from, int to, Vector3 shift) {
    mesh.vertices[to] = mesh.vertices[from] + shift;
    mesh.uv1[to] = mesh.uv1[from];
    mesh.uv2[to] = mesh.uv2[from];
    if (!mesh.colors.empty()) mesh.colors[to] = mesh.colors[from];
}

// Copies the rows next to the ends, side skirts included, so FillRow must have finished them. The
// outer edge is then put at height 0.
void AddSkirtRows(Mesh& mesh, int columns, float width) {
    const int last = static_cast<int>(mesh.vertices.size()) - columns;
    for (int column = 0; column < columns; ++column) {
        CopyVertex(mesh, columns + column, column, {0, 0, -width});
        CopyVertex(mesh, last - columns + column, last + column, {0, 0, width});
        mesh.vertices[column].y = mesh.vertices[last + column].y = 0;
    }
}

}  // namespace

void WaveGenerator::BuildWave() {
    // The clock reaches a GPU sheet through the material, so an existing mesh stays valid even
    // when rebuildWave is set.
    if (gpuMesh && mesh) return;
    if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
    if (!meshFilter || !waveFinal_ || !CheckGrid()) return;
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->name = "WaveMesh";
        mesh->dynamic = !gpuMesh;
        // ActualUpdate compares this with pointSize to notice that a GPU mesh is outdated.
        meshGenPointSize_ = pointSize;
    }

    const int skirt = enableSkirt ? 1 : 0;
    const int columns = static_cast<int>(nPoints.x) + 2 * skirt;
    const int rows = static_cast<int>(nPoints.y) + 2 * skirt;
    const bool particles = genParticleEmitter && !gpuMesh;
    const auto size = [&](auto&... buffers) { (buffers.resize(static_cast<std::size_t>(columns) * rows), ...); };
    size(mesh->vertices, mesh->uv0, mesh->uv1, mesh->uv2);
    // An empty colour buffer means that no colours are wanted; the functions that fill rows and
    // skirts test for it.
    mesh->colors.resize(particles || renderColors ? mesh->vertices.size() : 0);
    if (renderMode != UpdateMode::None) {
        // The skirt shifts the grid by one row and one column: with 100 points a row and a skirt,
        // row 0 starts at 1 * 102 + 1 = 103.
        for (int row = 0; row < rows - 2 * skirt; ++row) FillRow(row, (row + skirt) * columns + skirt);
        if (enableSkirt) AddSkirtRows(*mesh, columns, skirtSize.y);
    }
    // Adding y keeps the pattern advancing where the face stands upright and x hardly changes.
    std::ranges::transform(mesh->vertices, mesh->uv0.begin(),
                           [&](Vector3 vertex) { return Vector2(vertex.x + vertex.y, vertex.z) * uvScale; });
    // Must come before BuildParticleMesh, which reads the amount of foam from alpha.
    FinishColors(particles);
    FinishSheet(columns, rows);

    if (particles) {
        BuildParticleMesh();
    } else {
        meshParticles = nullptr;
    }
    if (genParticleEmitterTarget) genParticleEmitterTarget->mesh = meshParticles;
    rebuildWave = false;
}

void WaveGenerator::FinishSheet(int columns, int rows) {
    mesh->triangles.clear();
    // The rider's camera looks down the line toward -z. Laid from the +z end, the nearer water is drawn first and
    // hides what lies behind it before a software renderer shades that too.
    mesh->AddGridTriangles(columns, rows, true);
    mesh->RecalculateNormals();
    tangents_.CalculateTangents(mesh->vertices, mesh->triangles, mesh->uv0, mesh->normals);
    mesh->tangents.assign(tangents_.tangents.begin(), tangents_.tangents.begin() + columns * rows);
    mesh->Apply();
    // Rows at z from -500 to 490 span 990, which becomes 1980. CutIntoSections copies the widened
    // x and y, so it has to follow.
    if (gpuMesh) mesh->bounds.size = {mesh->bounds.size.x, kGpuBoundsHeight, mesh->bounds.size.z * kGpuBoundsStretch};
    CutIntoSections(*mesh, columns, gpuMesh);
    meshFilter->mesh = mesh;
}

// Rounds nPoints down in place, so Length() counts whole rows too. The vertex limit includes the
// skirt, which adds two rows and two columns.
bool WaveGenerator::CheckGrid() {
    nPoints = glm::floor(nPoints);
    const Vector2 grid = nPoints + (enableSkirt ? 2.0f : 0.0f);
    if (nPoints.x >= 2 && nPoints.y >= 2 && grid.x * grid.y <= Mesh::kMaxVertices) return true;
    if (refusedGrid_ != nPoints) {
        Log::Error("A wave needs at least 2 x 2 points and at most {} vertices, not {} x {}", Mesh::kMaxVertices,
                   nPoints.x, nPoints.y);
    }
    refusedGrid_ = nPoints;
    return false;
}

// `index` is the row's first vertex inside the skirt. Needs a shape, which BuildWave has checked,
// as the section is dereferenced untested.
void WaveGenerator::FillRow(int row, int index) {
    const int samples = static_cast<int>(nPoints.x);
    const float fraction = GridFraction(row, static_cast<int>(nPoints.y));
    const bool timed = renderMode == UpdateMode::Time;
    const bool gpu = timed && gpuMesh;
    const float span = timed && !gpu ? InterpolationSpan() : 0;
    // Such rows keep their place in the world while the object slides, and ignore the control points' z.
    const bool anchored = timed && !(span > 0);

    const float worldZ = Object().Position().z;
    // Time mode centres the rows on the object; Slice mode starts them at it.
    float z = (static_cast<float>(row) - (timed ? nPoints.y / 2 : 0)) * pointSize.z;
    // With rows 10 apart, an object at z = 23 shifts them by -3 and one at 27 by -7, so the middle
    // of 100 rows stays at world 20. Without this the sampled times would slide with the object.
    if (anchored) z -= std::fmod(worldZ, pointSize.z);
    float t = gpuMesh ? 0 : slice_;
    // Averaged rows take their time from the row number, unclamped: clock 0.75, fraction 0.5 and
    // timeScaleZ 1 give 0.25.
    if (timed && !gpu) t = anchored ? GetCurveT(worldZ + z) : slice_ - fraction * timeScaleZ;

    AssetRef<CubicBezierMulti> blend;
    if (span > 0) {
        // The clone is needed because the second GetCurve may overwrite the section that the first
        // one returned.
        const AssetRef<CubicBezierMulti> earlier = GetCurve(t - span)->Clone();
        blend = earlier->Lerp(*GetCurve(t + span), 0, 1, 0.5f);
    }
    const WaveBezier& section = blend ? static_cast<WaveBezier&>(*blend) : *GetCurve(t);
    for (int k = 0; k < samples; ++k) {
        const float u = GridFraction(k, samples);
        const Vector3 point = section.Position(u) * pointSize;
        mesh->vertices[index + k] = {point.x, point.y, anchored ? z : z + point.z};
        // The first coordinate is the row fraction on a GPU sheet, but the wave time on other
        // anchored rows.
        if (anchored) mesh->uv1[index + k] = {gpu ? fraction : t, u};
        // The wave takes 0.25 to 0.75, which leaves the outer quarters to the skirt columns, set
        // to 0 and 1 in AddSkirtColumns.
        if (gpu) mesh->uv2[index + k] = {fraction, 0.25f + 0.5f * u};
        if (!mesh->colors.empty()) mesh->colors[index + k] = section.FetchColor(u);
    }
    if (enableSkirt) AddSkirtColumns(index, gpu, anchored);
}

// Writes the vertices just before and after the row, which BuildWave has reserved. Each copies its
// neighbour, so the row must be filled first.
void WaveGenerator::AddSkirtColumns(int index, bool gpu, bool anchored) {
    const int left = index - 1;
    const int right = index + static_cast<int>(nPoints.x);
    CopyVertex(*mesh, left + 1, left, {-skirtSize.x * (gpu ? kGpuSeawardSkirtShare : 1), 0, 0});
    CopyVertex(*mesh, right - 1, right, {skirtSize.x, 0, 0});
    if (gpu) {
        mesh->uv2[left].y = 0;
        mesh->uv2[right].y = 1;
    }
    if (!anchored && !mesh->colors.empty()) mesh->colors[left] = mesh->colors[right] = edgeColor;
}

// For spray alone, red moves into alpha and the rest turns white: red 0.4 gives (1, 1, 1, 0.4).
// With renderColors and disableAlpha alpha is 1, so the whole sheet counts as foamy.
void WaveGenerator::FinishColors(bool particles) {
    for (Color& color : mesh->colors) {
        if (renderColors && disableAlpha) color.a = 1;
        if (!renderColors && particles) color = {1, 1, 1, color.r};
    }
    const Renderer* renderer = GetComponent<Renderer>();
    if (renderColors && renderer && renderer->SharedMaterial())
        renderer->SharedMaterial()->EnableKeyword("_VERTEXCOLOR");
}

void WaveGenerator::BuildParticleMesh() {
    if (!meshParticles) {
        meshParticles = std::make_shared<Mesh>();
        meshParticles->name = "WaveParticlesMesh";
        meshParticles->dynamic = true;
    }
    // All vertices are copied, used or not, so the sheet's triangle indices remain valid here.
    meshParticles->vertices = mesh->vertices;
    meshParticles->colors = mesh->colors;
    meshParticles->triangles.clear();

    const bool byView = frustumCullingTransform && frustumCulling;
    // Moves the eye into the sheet's space by position alone; the object's rotation is not
    // applied.
    const Vector3 eye = byView ? frustumCullingTransform->Position() - Object().Position() : Vector3(0);
    const Vector3 forward = byView ? frustumCullingTransform->Forward() : kForward;
    // A field of view of 60 degrees gives 0.5, so a corner passes up to 60 degrees off the view
    // axis.
    const float leastCosine = byView ? std::cos(glm::radians(frustumCulling->fieldOfView)) : 0;
    const auto foamy = [&](int i) { return mesh->colors[i].a > kLeastFoam; };
    const auto inView = [&](int i) { return glm::dot(forward, Normalized(mesh->vertices[i] - eye)) > leastCosine; };
    const auto inBox = [&](int i) {
        return std::abs(mesh->vertices[i].x) < skirtSize.x / 2 && std::abs(mesh->vertices[i].z) < skirtSize.y / 2;
    };

    float area = 0;
    for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
        const auto corners = std::span(mesh->triangles).subspan(i, 3);
        if (std::ranges::none_of(corners, foamy)) continue;
        // By view one visible corner is enough; without a camera all three must lie in the box,
        // which for a skirtSize of 10 x 10 reaches 5 units each way.
        if (!(byView ? std::ranges::any_of(corners, inView) : std::ranges::all_of(corners, inBox))) continue;
        meshParticles->AddTriangle(corners[0], corners[1], corners[2]);
        const Vector3 a = mesh->vertices[corners[0]];
        // Half the length of the cross product of two edges is the triangle's area.
        area += glm::length(glm::cross(mesh->vertices[corners[1]] - a, mesh->vertices[corners[2]] - a)) / 2;
    }
    meshParticles->RecalculateNormals();
    meshParticles->Apply();
    for (const auto& [system, perArea] : foamParticleSystem) {
        // At 5 particles per area, 200 units of foam give a rate of 1000, while 4000 would give
        // 20000 and are held to a maxEmission of 10000.
        if (system) system->emission.rateOverTime = std::max(0.0f, std::min(area * perArea, maxEmission));
    }
}

}  // namespace driftline
