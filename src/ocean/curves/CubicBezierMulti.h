#pragma once

#include <array>

#include "engine/math/Color.h"
#include "ocean/curves/CubicBezier.h"
#include "ocean/curves/CubicSegment.h"

namespace driftline {

/// A chain of n cubic segments in 3n + 1 points: every third point is a joint, the others are its handles.
class CubicBezierMulti : public CubicBezier {
public:
    /// How editing one handle of a joint moves the other: not at all, onto its line, or to its reflection.
    enum class BezierControlPointMode { Free, Aligned, Mirrored };
    REFLECT_NESTED_ENUM(BezierControlPointMode, Free, Aligned, Mirrored)

    std::vector<BezierControlPointMode> modes = std::vector(2, BezierControlPointMode::Aligned);  ///< One per joint.

    int NCurves() const final { return (static_cast<int>(p.size()) - 1) / 3; }
    void SetNPoints(int count) override;
    void SetPoint(int index, Vector3 point) override;
    BezierControlPointMode GetControlPointMode(int index) const { return modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// `t` runs over the whole chain, but the derivatives are per segment. Below 0 it holds the first joint.
    Vector3 Position(float t) const final;
    Vector3 FirstDerivative(float t) const final;
    Vector3 SecondDerivative(float t) const final;

    /// Never absent. Hits come in segment order; `tolerance` lets a segment's parameter reach beyond its ends.
    std::optional<Intersections2d> Intersect2d(Vector2 pos, Vector2 dir, float tolerance = 0) const final;
    /// The segment's polynomial projected on `axis`, highest power first.
    std::array<float, 4> GetCubicForm(int segment, Vector2 axis) const;

    /// Doubles the number of segments and keeps the shape.
    virtual void Subdivide();
    virtual AssetRef<CubicBezierMulti> Clone() const { return std::make_shared<CubicBezierMulti>(*this); }
    /// The chain at time `t`, between this one at `t1` and `curve2` at `t2`.
    virtual AssetRef<CubicBezierMulti> Lerp(const CubicBezierMulti& curve2, float t1, float t2, float t) const;
    /// The same for the points alone: whatever else the chains hold stays as in `curve1`.
    static AssetRef<CubicBezierMulti> Lerp(const CubicBezierMulti& curve1, const CubicBezierMulti& curve2, float t1,
                                           float t2, float t);

    REFLECT_DERIVED(CubicBezierMulti, CubicBezier, modes)

protected:
    struct Place {
        int first;  ///< Index of the segment's first point.
        float local;
    };

    Place Locate(float t) const;
    /// A copy, subdivided until it has at least `pointCount` points.
    AssetRef<CubicBezierMulti> CloneWithAtLeast(int pointCount) const;

    /// De Casteljau's split at the middle of every segment, for any values that lie along the control points.
    template <typename T>
    static std::vector<T> SplitSegments(const std::vector<T>& values) {
        const auto middle = [](const T& a, const T& b) { return driftline::Lerp(a, b, 0.5f); };
        std::vector<T> split{values.front()};
        for (std::size_t i = 0; i + 3 < values.size(); i += 3) {
            const T ab = middle(values[i], values[i + 1]);
            const T bc = middle(values[i + 1], values[i + 2]);
            const T cd = middle(values[i + 2], values[i + 3]);
            const T abc = middle(ab, bc);
            const T bcd = middle(bc, cd);
            split.insert(split.end(), {ab, abc, middle(abc, bcd), bcd, cd, values[i + 3]});
        }
        return split;
    }

private:
    static int JointOf(int index) { return (index + 1) / 3; }
    void AdjustControlPoints(int index);
    void AddHit(Intersections2d& hits, float tCurve, Vector2 pos, Vector2 dir) const;
};

}  // namespace driftline
