/*
 * Gathers the polygons of many graphics into one mesh and draws them in few calls. BeginGraphic
 * must come before Fill, which clips a polygon, adds its vertices in canvas space and its
 * triangles to the current run. Submit sorts the runs into batches, copies their indices in that
 * order and lists one draw call for each batch. Clear starts the collection anew.
 */
#include "engine/canvas/draw/Painter.h"

#include <algorithm>

#include "engine/canvas/text/Font.h"
#include "engine/core/Service.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace driftline {
namespace {

/// How much a glyph's field changes across the whole atlas, along each of its sides.
Vector2 FieldPerUv(const Texture& atlas) {
    // The field goes from 0 to 1 across twice the spread: an atlas 1024 wide with a spread of 8
    // texels would give 64.
    return Vector2(atlas.Width(), atlas.Height()) / (2.0f * DistanceField::kSpreadTexels);
}

class BrushMaterials : public EngineService {
public:
    BrushMaterials() {
        Define(BrushKind::Flat, "Canvas/Flat");
        Define(BrushKind::Shape, "Canvas/Shape");
        Define(BrushKind::Glyph, "Canvas/Glyph");
        Define(BrushKind::Picture, "Canvas/Picture");
        Define(BrushKind::RoundedPicture, "Canvas/Picture").EnableKeyword("_ROUNDED");
        Define(BrushKind::PremultipliedPicture, "Canvas/Picture").EnableKeyword("_PREMULTIPLIED");
    }

    Material& operator[](BrushKind kind) { return materials_[static_cast<std::size_t>(kind)]; }

private:
    // Returns the stored material and not a copy, so a keyword enabled on the result stays.
    Material& Define(BrushKind kind, std::string_view shader) { return (*this)[kind] = Material(Shader::Find(shader)); }

    std::array<Material, static_cast<std::size_t>(BrushKind::Count)> materials_;
};

Color Blend(const CornerColors& corners, Vector2 at) {
    // Mixes along the bottom edge and along the top edge, then between the two by height.
    return Lerp(Lerp(corners[0], corners[3], at.x), Lerp(corners[1], corners[2], at.x), at.y);
}

}  // namespace

void Painter::Clear() {
    mesh_.Clear();
    runs_.clear();
    indices_.clear();
}

void Painter::BeginGraphic(const Placement& placement) {
    xAxis_ = placement.toCanvas[0];
    yAxis_ = placement.toCanvas[1];
    origin_ = placement.toCanvas[3];
    clip_ = placement.clip;
    tint_ = placement.tint;
    // The next graphic starts a run of its own, so that each can be tested for overlap and batched
    // separately.
    runIsOpen_ = false;
}

void Painter::Fill(const Brush& brush, Polygon polygon) {
    // Rejects NaN as well as empty boxes; AddVertex divides by this size.
    if (!(brush.box.width > 0 && brush.box.height > 0)) return;
    polygon = Clipped(polygon);
    // Fewer than three corners means that the clip left nothing. A polygon that would exceed the
    // mesh's limit is left out whole.
    if (polygon.Count() < 3 || mesh_.vertices.size() + polygon.Count() > Mesh::kMaxVertices) return;

    const int firstVertex = static_cast<int>(mesh_.vertices.size());
    for (const Vector2& point : polygon) AddVertex(brush, point);
    ExtendRun(brush, firstVertex);
}

Polygon Painter::Clipped(Polygon polygon) const {
    if (std::ranges::all_of(polygon, [&](Vector2 point) { return clip_.Contains(ToCanvas(point)); })) return polygon;
    for (const int axis : {0, 1}) {
        // Brings the clip's edges into the graphic's own space, where the brush is measured. With
        // scale 2, origin 10 and a clip from 50, it keeps 2x >= 40, which is x from 20 on.
        const Vector2 normal{xAxis_[axis], yAxis_[axis]};
        polygon =
            polygon.Cut(normal, clip_.Min()[axis] - origin_[axis]).Cut(-normal, origin_[axis] - clip_.Max()[axis]);
    }
    return polygon;
}

void Painter::AddVertex(const Brush& brush, Vector2 point) {
    const Vector2 halfSize = brush.box.Size() / 2.0f;
    // Taken from the whole box, so a corner made by clipping gets the colour and uv that belong at
    // that place.
    const Vector2 fraction = (point - brush.box.Min()) / brush.box.Size();
    const Color border = brush.borderWidth > 0 ? Blend(brush.borderColors, fraction) * tint_ : Color{};
    // At most half the shorter side: a box of 40 by 20 turns a radius of 15 into 10.
    const float radius = std::min({brush.radius, halfSize.x, halfSize.y});
    mesh_.vertices.emplace_back(ToCanvas(point), 0);
    mesh_.colors.push_back(Blend(brush.colors, fraction) * tint_);
    mesh_.uv0.push_back(brush.uv.Min() + fraction * brush.uv.Size());
    mesh_.uv1.push_back(point - brush.box.Center());
    mesh_.uv2.push_back(halfSize);
    // Normals and tangents carry brush values here, not directions. The border's alpha goes into
    // the last tangent component, which a glyph uses for its field instead.
    mesh_.normals.emplace_back(border.r, border.g, border.b);
    mesh_.tangents.push_back(brush.kind == BrushKind::Glyph
                                 ? Vector4(brush.glyphEdge, brush.softness, FieldPerUv(*brush.texture))
                                 : Vector4(radius, brush.borderWidth, brush.softness, border.a));
}

void Painter::ExtendRun(const Brush& brush, int firstVertex) {
    const Vector2 corner = mesh_.vertices[firstVertex];
    const Run fresh{brush.kind, brush.texture, static_cast<int>(indices_.size()), 0, corner, corner};
    if (!runIsOpen_ || !runs_.back().SharesCallWith(fresh)) runs_.push_back(fresh);
    runIsOpen_ = true;

    Run& run = runs_.back();
    for (int vertex = firstVertex + 1; vertex < std::ssize(mesh_.vertices); ++vertex) {
        run.min = glm::min(run.min, Vector2(mesh_.vertices[vertex]));
        run.max = glm::max(run.max, Vector2(mesh_.vertices[vertex]));
        if (vertex == firstVertex + 1) continue;
        // A fan around the first vertex, which needs a convex polygon: corners 0 to 3 give 0, 1, 2
        // and 0, 2, 3.
        for (const int index : {firstVertex, vertex - 1, vertex}) indices_.push_back(static_cast<Mesh::Index>(index));
    }
    // Counted from the start of the run, so it includes the polygons added to it before.
    run.indexCount = static_cast<int>(indices_.size()) - run.firstIndex;
}

bool Painter::Run::Overlaps(const Run& other) const {
    // Runs that merely touch do not overlap, so neighbours side by side can change their order.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

/// A run joins the earliest batch of its kind that it can reach without passing under anything that it covers.
std::vector<Painter::Batch> Painter::BatchRuns() const {
    std::vector<Batch> batches;
    for (const Run& run : runs_) {
        Batch* target = nullptr;
        // Goes from the topmost batch down. Given a picture, a text and another picture, the
        // second picture joins the first unless it overlaps the text; then it needs a batch of its
        // own.
        for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
            if (batch->front()->SharesCallWith(run)) target = &*batch;
            // Tested after the match, because a run may join a batch that it overlaps: it is
            // appended and so still drawn on top.
            if (std::any_of(batch->rbegin(), batch->rend(), [&](const Run* under) { return under->Overlaps(run); })) {
                break;
            }
        }
        (target ? *target : batches.emplace_back()).push_back(&run);
    }
    return batches;
}

void Painter::Submit(DrawList& list, const Matrix4& canvasToWorld, int sortingOrder) {
    if (runs_.empty()) return;
    // Only the triangles are rebuilt, in batch order; indices_ keeps the order of painting.
    mesh_.triangles.clear();
    for (const Batch& batch : BatchRuns()) {
        const int firstIndex = static_cast<int>(mesh_.triangles.size());
        for (const Run* run : batch) {
            std::copy_n(&indices_[run->firstIndex], run->indexCount, std::back_inserter(mesh_.triangles));
        }
        // The entry points to this painter's mesh, which must therefore last until the list is
        // drawn.
        list.push_back({.mesh = &mesh_,
                        .material = &Service<BrushMaterials>()[batch.front()->kind],
                        .firstIndex = firstIndex,
                        .indexCount = static_cast<int>(mesh_.triangles.size()) - firstIndex,
                        .model = canvasToWorld,
                        .texture = batch.front()->texture,
                        .sortingOrder = sortingOrder});
    }
    mesh_.dynamic = true;
    // Comes last, once the triangles of all batches are in place.
    mesh_.Apply();
}

}  // namespace driftline
