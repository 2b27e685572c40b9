/*
 * Builds a ribbon mesh from points left behind a moving pose. Spawn carries the newest point along
 * with the board or adds another, Age drifts the points and drops the old ones, and UpdateMesh
 * turns the rest into rings of four vertices once a frame. Age runs in the step or in the frame,
 * as physicsUpdate says, but ahead of the mesh, so no ring is built past its duration.
 */
#include "ocean/water_fx/WakeTrail.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RegisterComponent.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/WaveRider.h"

namespace driftline {
namespace {

constexpr float kTipWidening = 0.25f;  // The ring under the board, so that the wake starts from a point.
constexpr int kRingSize = 4;           // Upper right, upper left, lower left, lower right.
// Right side, top, left side and bottom between a ring and the next.
constexpr int kSideTriangles[][3] = {{4, 0, 3}, {4, 3, 7}, {5, 1, 0}, {5, 0, 4},
                                     {1, 5, 6}, {1, 6, 2}, {2, 6, 7}, {2, 7, 3}};

// Sides join each ring to the next, and the end rings get caps wound opposite ways so that both
// face outward. Three rings are 12 vertices: last is 8, the loop takes rings 0 and 4, and 16 side
// and 4 cap triangles result.
void JoinRings(Mesh& mesh) {
    const int last = static_cast<int>(mesh.vertices.size()) - kRingSize;
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    for (int ring = 0; ring < last; ring += kRingSize) {
        for (const auto& [a, b, c] : kSideTriangles) mesh.AddTriangle(ring + a, ring + b, ring + c);
    }
    mesh.AddTriangle(last, last + 2, last + 1);
    mesh.AddTriangle(last, last + 3, last + 2);
}

/// v is the length along each upper edge, so the texture does not shear in a turn.
void MapTexture(Mesh& mesh, float scale) {
    // Lengths run from the newest ring, so v is 0 at the board: with a scale of 0.5 and right
    // edges 2 and then 3 apart, the right side gets 0, 1 and 2.5.
    float right = 0, left = 0;
    for (std::size_t ring = 0; ring < mesh.vertices.size(); ring += kRingSize) {
        if (ring > 0) {
            right += glm::distance(mesh.vertices[ring], mesh.vertices[ring - kRingSize]);
            left += glm::distance(mesh.vertices[ring + 1], mesh.vertices[ring + 1 - kRingSize]);
        }
        const Vector2 rightUv(1, right * scale), leftUv(0, left * scale);
        mesh.uv0.insert(mesh.uv0.end(), {rightUv, leftUv, leftUv, rightUv});
    }
}

}  // namespace

REGISTER_COMPONENT(WakeTrail, Clear)

void WakeTrail::OnCreate() {
    mesh = std::make_shared<Mesh>();
    mesh->dynamic = true;
    if (!GetComponent<MeshRenderer>()) Object().AddComponent<MeshRenderer>();
    if (!GetComponent<MeshFilter>()) Object().AddComponent<MeshFilter>();
    GetComponent<MeshRenderer>()->SetMaterial(material);
    GetComponent<MeshFilter>()->mesh = mesh;
}

void WakeTrail::OnStep() {
    if (physicsUpdate) Age(Time::Delta());
}

void WakeTrail::OnFrame() {
    if (!physicsUpdate) Age(Time::Delta());
    UpdateMesh();
}

void WakeTrail::Spawn(Vector3 pos, Quaternion ori, float widening) {
    if (NeedsNewPoint(pos)) {
        wakePoints.emplace_back();
        timeOfLastWakeTrail_ = Time::Now();
    }
    WakePoint& point = wakePoints.back();
    // Each call sets the riding point back to age 0; it grows old only when a newer one takes its
    // place or the calls stop.
    point.time = 0;
    point.position = pos;
    point.forwardVector = ori * kForward;
    point.upVector = ori * kUp;
    point.rightVector = ori * kRight;
    point.scaleX = widening;
    const Vector3 halfWidth = point.rightVector * scaleX.x * widening;
    HangEdge(pos + halfWidth, point.rightUnderwater, point.rightOffsetY);
    HangEdge(pos - halfWidth, point.leftUnderwater, point.leftOffsetY);
    if (FollowsWave()) point.waveT = wave->GetCurveT(pos);
    point.waveVelocity = Drift() + additionalVelocity;
}

// The triangles depend on the number of rings alone, so they stay while it does. The wake's shader reads no normals,
// so none are made.
void WakeTrail::UpdateMesh() {
    // Taken out before Clear, as the vertex count is, to tell afterwards whether the old triangles
    // still fit.
    std::vector<Mesh::Index> triangles = std::move(mesh->triangles);
    const std::size_t vertices = mesh->vertices.size();
    mesh->Clear();
    if (wakePoints.size() < 2) return;
    AddRing(wakePoints.back(), kTipWidening);
    for (auto point = wakePoints.rbegin() + 1; point != wakePoints.rend(); ++point) AddRing(*point, point->scaleX);
    MapTexture(*mesh, uvScale);
    if (mesh->vertices.size() == vertices && !triangles.empty()) {
        mesh->triangles = std::move(triangles);
    } else {
        JoinRings(*mesh);
    }
    mesh->Apply();
}

bool WakeTrail::FollowsWave() const {
    return wave && accountForT;
}

// Distance is measured to the last point left behind, since the newest moves with the board. With
// minDistance 0.5, a board 0.3 away goes on moving the newest point until minTime has passed.
bool WakeTrail::NeedsNewPoint(Vector3 pos) const {
    return wakePoints.size() < 2 || Time::Now() - timeOfLastWakeTrail_ >= minTime ||
           glm::distance(pos, wakePoints[wakePoints.size() - 2].position) >= minDistance;
}

// A measured edge hangs by a world offset alone: depth 1.5 and underwaterDepth 0.25 give -1.75.
// Otherwise it lies a share of the height below the point, 0.05 for height 5 and factor 0.01.
void WakeTrail::HangEdge(Vector3 edge, float& underwater, float& offsetY) const {
    constexpr float kNoWater = std::numeric_limits<float>::max();
    const float depth = wave && useRealDepth ? wave->GetDepth(edge, -kUp) : kNoWater;
    const bool measured = std::abs(depth) < kNoWater;
    underwater = measured ? 0 : undewaterFactor;
    offsetY = measured ? -depth - underwaterDepth : 0;
}

// With a surfer there is no drift unless it is modulated. Then z follows the heading: a desired z
// of -0.6 and modulationSpeedZ 2 give 1.2, and headings toward positive z give 0.
Vector3 WakeTrail::Drift() const {
    if (!surfer) return waterVelocity;
    if (!modulateWaterVelocityWithDirectionZ) return Vector3(0);
    return {waterVelocity.x, waterVelocity.y, Clamp01(-surfer->DesiredForward().z) * modulationSpeedZ};
}

void WakeTrail::Age(float elapsed) {
    for (WakePoint& point : wakePoints) {
        point.time += elapsed;
        point.position += point.waveVelocity * elapsed;
        if (FollowsWave()) point.waveT += waveTSpeed * (surfer ? -surfer->SpeedWaveT() : 1) * elapsed;
    }
    std::erase_if(wakePoints, [&](const WakePoint& point) { return point.time > duration; });
}

void WakeTrail::AddRing(const WakePoint& point, float widening) {
    // Halfway through its life a point has, by default, a half width of 3.25 before widening and
    // an alpha of 0.2. The vertex order below is the one that kSideTriangles and MapTexture count
    // on.
    const float life = point.time / duration;
    const Vector3 right = point.rightVector * Lerp(scaleX.x, scaleX.y, life) * widening;
    const Vector3 up = point.upVector * Lerp(scaleY.x, scaleY.y, life);
    const float alpha = Lerp(alphaFactor.x, alphaFactor.y, life);
    Vector3 center = point.position;
    if (FollowsWave()) center.z = wave->GetZ(point.waveT);
    mesh->vertices.insert(
        mesh->vertices.end(),
        {center + up + right, center + up - right, center - up * point.leftUnderwater - right + kUp * point.leftOffsetY,
         center - up * point.rightUnderwater + right + kUp * point.rightOffsetY});
    mesh->colors.insert(mesh->colors.end(), kRingSize, Color{alpha, alpha, alpha, alpha});
}

}  // namespace driftline
