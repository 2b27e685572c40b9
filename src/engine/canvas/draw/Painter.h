#pragma once

#include <vector>

#include "engine/canvas/draw/Brush.h"
#include "engine/canvas/draw/Polygon.h"
#include "engine/math/Matrix.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace driftline {

/// Gathers what the graphics of one canvas paint into one mesh, and that into as few draw calls as their overlaps
/// allow. Masks cut the polygons themselves, so they cost no call.
class Painter {
public:
    /// Where the next graphic stands.
    struct Placement {
        Matrix4 toCanvas{1};
        Rect clip{};  ///< In the canvas's space.
        Color tint{1, 1, 1, 1};
    };

    void Clear();
    void BeginGraphic(const Placement& placement);
    void Fill(const Brush& brush, Polygon polygon);
    void Fill(const Brush& brush) { Fill(brush, Polygon(brush.box)); }
    /// The items point into this painter, and stay valid until it is cleared.
    void Submit(DrawList& list, const Matrix4& canvasToWorld, int sortingOrder);

private:
    /// Consecutive triangles of one graphic that one call can draw.
    struct Run {
        BrushKind kind;
        const Texture* texture;
        int firstIndex = 0;
        int indexCount = 0;
        Vector2 min{0};
        Vector2 max{0};

        bool Overlaps(const Run& other) const;
        bool SharesCallWith(const Run& other) const { return kind == other.kind && texture == other.texture; }
    };
    using Batch = std::vector<const Run*>;

    Vector2 ToCanvas(Vector2 point) const { return xAxis_ * point.x + yAxis_ * point.y + origin_; }
    Polygon Clipped(Polygon polygon) const;
    void AddVertex(const Brush& brush, Vector2 point);
    void ExtendRun(const Brush& brush, int firstVertex);
    std::vector<Batch> BatchRuns() const;

    Vector2 xAxis_{1, 0};
    Vector2 yAxis_{0, 1};
    Vector2 origin_{0};
    Rect clip_{};
    Color tint_{};
    bool runIsOpen_ = false;
    std::vector<Run> runs_;
    std::vector<Mesh::Index> indices_;
    Mesh mesh_;
};

}  // namespace driftline
