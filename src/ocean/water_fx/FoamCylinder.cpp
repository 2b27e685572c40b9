/*
 * Builds a tube mesh from a list of points, either at once or on a worker. Both ways first settle
 * an earlier build and prepare the mesh on the calling thread; then the headings and the table of
 * divisions are measured, the vertex lists are sized, and the segments are written in order, each
 * continuing from the ring that the last one left. The writers fill the lists through the shared
 * index written_, so the sizes computed beforehand must match what they write. Triangles and
 * texture coordinates survive from build to build while the layout stays the same.
 */
#include "ocean/water_fx/FoamCylinder.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(FoamCylinder, GenerateGeometry)

FoamCylinder::~FoamCylinder() {
    // The worker's task holds a bare this, so the members must outlive it. wait is used here
    // rather than get because get would rethrow an exception of the task, and out of a destructor
    // that ends the program.
    if (building_.valid()) building_.wait();
}

void FoamCylinder::GenerateGeometry() {
    Settle();
    PrepareMesh();
    if (meshType == MeshType::PointSequence) GenerateGeometryPointSequence();
}

void FoamCylinder::GenerateGeometryOn(Worker& worker) {
    // Points held by objects are read on the frame's thread, which owns their transforms.
    if (referenceSpace != Space::AbsolutePoint) return GenerateGeometry();
    // An earlier build may still be writing to the mesh and the tables, so it has to end before
    // they are touched again.
    Settle();
    PrepareMesh();
    if (meshType == MeshType::PointSequence) building_ = worker.Run([this] { GenerateGeometryPointSequence(); });
}

void FoamCylinder::Settle() {
    // get leaves the future invalid, so further calls return at once until another build is
    // started. An exception thrown by the build comes out here.
    if (building_.valid()) building_.get();
}

void FoamCylinder::PrepareMesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        mesh_->name = "Cylinder";
        mesh_->dynamic = true;
    }
    if (auto* filter = GetComponent<MeshFilter>()) filter->mesh = mesh_;
}

Vector3 FoamCylinder::GetPosition(int index) const {
    // An index outside the list throws. A point whose object is missing counts as lying at the
    // origin.
    const Point& point = points.at(index);
    if (referenceSpace == Space::AbsolutePoint) return point.position;
    if (!point.point) return Vector3(0);
    return referenceSpace == Space::Local ? point.point->LocalPosition() : point.point->Position();
}

// The wave calls this every frame, so one mesh is rebuilt in place: its lists keep their size, and are only
// overwritten, and its triangles and texture coordinates are made again only when their layout changes.
void FoamCylinder::GenerateGeometryPointSequence() {
    // Five points make four segments, or five when the loop closes. An empty open list gives -1,
    // which the steps below treat like 0: the vertex lists shrink to nothing.
    const int segments = static_cast<int>(points.size()) - (loop ? 0 : 1);
    const Layout layout{segments, radialDivisions, heightDivisions, capStart, capEnd};
    // An equal layout is not enough: after the mesh was cleared there are no triangles to keep.
    keepsLayout_ = layout == layout_ && !mesh_->triangles.empty();
    if (!keepsLayout_) mesh_->triangles.clear();
    layout_ = layout;
    MeasureAround();
    MeasureHeadings(segments);
    Allot(segments);
    Joint start = segments > 0 ? JointAt(0, segments) : Joint{};
    for (int i = 0; i < segments; ++i) {
        const Joint end = JointAt(i + 1, segments);
        GenerateCylinder(start, end, i == 0, i == segments - 1);
        start = end;
    }
    if (mesh_->vertices.size() > Mesh::kMaxVertices) {
        Log::Error("Foam tube {} needs more than {} vertices", Object().name, Mesh::kMaxVertices);
        mesh_->Clear();
        // Forgets the layout along with the cleared mesh, so that the next build makes its
        // triangles and texture coordinates anew.
        layout_ = {};
    }
    mesh_->Apply();
}

void FoamCylinder::MeasureHeadings(int segments) {
    const int count = static_cast<int>(points.size());
    headings_.resize(std::max(segments, 0));
    for (int from = 0; from < segments; ++from) {
        headings_[from] = Normalized(GetPosition((from + 1) % count) - GetPosition(from));
    }
}

void FoamCylinder::Allot(int segments) {
    const int rings = segments > 0 ? 1 + segments * std::max(heightDivisions + 1, 0) : 0;
    const int caps = segments > 0 ? int{capStart} + int{capEnd} : 0;
    // Four segments with no extra rings, 8 radial divisions and both caps need 5 rings, so 5 * 8 +
    // 2 = 42 vertices. One extra ring per segment makes that 9 rings and 74 vertices. Any change
    // to the rings or caps written below must be made here too.
    const std::size_t size = static_cast<std::size_t>(rings) * std::max(radialDivisions, 0) + caps;
    Mesh& mesh = *mesh_;
    [&](auto&... lists) { (lists.resize(size), ...); }(mesh.vertices, mesh.normals, mesh.uv0, mesh.colors);
    written_ = 0;
}

int FoamCylinder::AddCapCenter(const Joint& joint, Vector3 normal, float v) {
    Mesh& mesh = *mesh_;
    mesh.vertices[written_] = joint.position;
    mesh.normals[written_] = normal;
    if (!keepsLayout_) mesh.uv0[written_] = {0, v};
    mesh.colors[written_] = joint.color;
    return static_cast<int>(written_++);
}

FoamCylinder::Joint FoamCylinder::JointAt(int index, int segments) const {
    const int count = static_cast<int>(points.size());
    const auto heading = [&](int segment) {
        // Joint 0 asks for segment -1. In a loop that wraps to the last segment, so the seam bends
        // like any other joint; in an open tube it clamps to segment 0, so an end takes the
        // heading of its only segment.
        return headings_[loop ? (segment + count) % count : std::clamp(segment, 0, segments - 1)];
    };
    // In a loop the last joint is the first point again but has v = 1 instead of 0, which is why
    // it gets a ring of its own.
    return {GetPosition(index % count), Normalized((heading(index - 1) + heading(index)) * 0.5f),
            points[index % count].color, static_cast<float>(index) / segments};
}

/// Every segment but the first starts from the last ring of the one before.
void FoamCylinder::GenerateCylinder(const Joint& start, const Joint& end, bool isFirst, bool isLast) {
    Mesh& mesh = *mesh_;
    const int around = radialDivisions;
    const auto lastRing = [&] { return static_cast<int>(written_) - around; };
    const auto next = [&](int corner) { return (corner + 1) % around; };
    const auto join = [&](int a, int b, int c) { mesh.AddTriangle(a, b, c); };
    const bool joins = !keepsLayout_;

    if (isFirst) {
        if (capStart) AddCapCenter(start, -start.heightAxis, 0);
        AddRing(start, end, 0);
        // The start cap's centre is the first vertex written, hence index 0.
        for (int r = 0; joins && capStart && r < around; ++r) join(0, lastRing() + r, lastRing() + next(r));
    }
    for (int band = 0; band <= heightDivisions; ++band) {
        const int from = lastRing(), to = from + around;
        // With one extra ring per segment the fractions are 0.5 and 1. The ring at 0 is written
        // for the first segment alone.
        AddRing(start, end, (band + 1.0f) / (heightDivisions + 1));
        for (int r = 0; joins && r < around; ++r) {
            join(from + r, to + r, from + next(r));
            join(from + next(r), to + r, to + next(r));
        }
    }
    if (isLast && capEnd) {
        // Taken before the centre is added, as lastRing counts back from written_ and would then
        // be off by one. The cap is wound the other way round from the start cap, so the two face
        // opposite ways.
        const int ring = lastRing();
        const int center = AddCapCenter(end, end.heightAxis, 1);
        for (int r = 0; joins && r < around; ++r) join(center, ring + next(r), ring + r);
    }
}

void FoamCylinder::MeasureAround() {
    // The table depends on the number of divisions alone, and the tube is rebuilt every frame.
    if (std::ssize(around_) == std::max(radialDivisions, 0)) return;
    around_.resize(std::max(radialDivisions, 0));
    for (int r = 0; r < radialDivisions; ++r) {
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(r) / radialDivisions);
        // Of 8 divisions, number 2 lies at a quarter turn and stores a cosine of about 0, a sine
        // of 1 and the texture coordinate 0.25.
        around_[r] = {std::cos(angle), std::sin(angle), static_cast<float>(r) / radialDivisions};
    }
}

void FoamCylinder::AddRing(const Joint& start, const Joint& end, float fraction) {
    const Vector3 axis = Normalized(Lerp(start.heightAxis, end.heightAxis, fraction));
    const Vector3 side = Normalized(Vector3(axis.y - axis.z, axis.z - axis.x, -axis.x - axis.y));
    const Vector3 otherSide = glm::cross(side, axis);
    const Vector3 center = Lerp(start.position, end.position, fraction);
    const Color color = Lerp(start.color, end.color, fraction);
    const float v = Lerp(start.v, end.v, fraction);
    Mesh& mesh = *mesh_;
    const std::size_t first = written_;
    for (int r = 0; r < radialDivisions; ++r) {
        const Vector3 normal = around_[r].x * side + around_[r].y * otherSide;
        mesh.vertices[first + r] = center + radius * normal;
        mesh.normals[first + r] = normal;
        mesh.colors[first + r] = color;
    }
    for (int r = 0; !keepsLayout_ && r < radialDivisions; ++r) mesh.uv0[first + r] = {around_[r].z, v};
    written_ += std::max(radialDivisions, 0);
}

}  // namespace driftline
