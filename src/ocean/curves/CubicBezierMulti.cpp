/*
 * Edits, evaluates, intersects, subdivides and blends chains of cubic segments. Evaluation first
 * maps the chain parameter to a segment and a local parameter. Intersection goes the other way: it
 * solves each segment that may cross the line and maps the roots back to the chain. Edits through
 * SetPoint keep the handles around inner joints in line with the joint's mode, while blending
 * first subdivides copies so that points can be paired by index.
 */
#include "ocean/curves/CubicBezierMulti.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/RegisterAsset.h"
#include "ocean/curves/CubicRoots.h"

namespace driftline {
namespace {

// Hits closer than this in chain parameter are one: a double root, or a joint found from both its sides.
constexpr float kSameHit = 0.001f;
// Without it, rounding could put a crossing at a joint just outside both segments.
constexpr double kRootSlack = 2e-5;

}  // namespace

REGISTER_ASSET(CubicBezierMulti)

void CubicBezierMulti::SetNPoints(int count) {
    CubicBezier::SetNPoints(count);
    // NCurves() depends on the new point count, so this must follow the resize: 7 points make 2
    // segments and 3 joints.
    modes.assign(NCurves() + 1, BezierControlPointMode::Aligned);
}

void CubicBezierMulti::SetPoint(int index, Vector3 point) {
    SetPointRaw(index, point);
    AdjustControlPoints(index);
}

void CubicBezierMulti::SetControlPointMode(int index, BezierControlPointMode mode) {
    // The check for negative indices is needed because JointOf(-1) is 0, which would pass as the
    // first joint.
    if (index < 0 || JointOf(index) >= std::ssize(modes)) return;
    modes[JointOf(index)] = mode;
    AdjustControlPoints(index);
}

void CubicBezierMulti::AdjustControlPoints(int index) {
    const int joint = JointOf(index);
    // The end joints have a handle on one side only, so there is nothing to adjust.
    if (joint == 0 || joint >= NCurves() || modes.at(joint) == BezierControlPointMode::Free) return;
    const int middle = 3 * joint;
    // The handle across from the edited point gives way. Moving the joint itself counts as editing
    // the left handle, so the right one follows.
    const int towardEnforced = index <= middle ? 1 : -1;
    Vector3& enforced = p[middle + towardEnforced];
    Vector3 tangent = p[middle] - p[middle - towardEnforced];
    if (modes[joint] == BezierControlPointMode::Aligned) {
        // Aligned takes over the direction but keeps the handle's own length. With the joint at
        // the origin, the edited handle at (-3, -4) and the other 10 away, the other lands on (6,
        // 8); Mirrored would give (3, 4).
        tangent = Normalized(tangent) * glm::distance(p[middle], enforced);
    }
    enforced = p[middle] + tangent;
}

CubicBezierMulti::Place CubicBezierMulti::Locate(float t) const {
    const auto count = static_cast<float>(NCurves());
    const auto segment = static_cast<int>(std::max(0.0f, std::min(count * t, count - 1)));
    // With two segments, t = 0.6 gives segment 1, so first = 3 and local = 0.2. t = 1 stays in the
    // last segment with local = 1.
    return {3 * segment, Clamp01(t - static_cast<float>(segment) / count) * count};
}

Vector3 CubicBezierMulti::Position(float t) const {
    const auto [first, local] = Locate(t);
    return CubicSegment{&p[first]}.Position(local);
}

Vector3 CubicBezierMulti::FirstDerivative(float t) const {
    const auto [first, local] = Locate(t);
    return CubicSegment{&p[first]}.FirstDerivative(local);
}

Vector3 CubicBezierMulti::SecondDerivative(float t) const {
    const auto [first, local] = Locate(t);
    return CubicSegment{&p[first]}.SecondDerivative(local);
}

std::optional<Intersections2d> CubicBezierMulti::Intersect2d(Vector2 pos, Vector2 dir, float tolerance) const {
    // The cross product of `dir` with the offset from `pos`: zero on the line, with opposite signs
    // on its two sides. It is linear in the point, so the values at the control points form a
    // cubic whose roots are the crossings.
    const auto sideOf = [&](int i) { return dir.y * (double{p[i].x} - pos.x) - dir.x * (double{p[i].y} - pos.y); };
    const double reach = tolerance + kRootSlack;
    const int count = NCurves();
    Intersections2d hits;
    for (int k = 0; k < count; ++k) {
        const std::array sides{sideOf(3 * k), sideOf(3 * k + 1), sideOf(3 * k + 2), sideOf(3 * k + 3)};
        // A segment stays inside the hull of its points, so most need no solving.
        const auto [lowest, highest] = std::ranges::minmax(sides);
        // With a positive tolerance, roots outside 0..1 count too, and there the hull proves
        // nothing.
        if (tolerance <= 0 && (lowest > 0 || highest < 0)) continue;
        for (const double root : SolveCubic(PowerBasis(sides))) {
            // A root of 0.5 in the second of two segments becomes 0.75 on the chain.
            if (root >= -reach && root <= 1 + reach)
                AddHit(hits, Clamp01(static_cast<float>((root + k) / count)), pos, dir);
        }
    }
    return hits;
}

void CubicBezierMulti::AddHit(Intersections2d& hits, float tCurve, Vector2 pos, Vector2 dir) const {
    const auto isSame = [&](const Intersection2d& hit) { return std::abs(hit.tCurve - tCurve) < kSameHit; };
    if (std::ranges::any_of(hits, isSame)) return;
    const Vector2 position(Position(tCurve));
    // The dot product is a distance only if `dir` has unit length.
    hits.push_back({glm::dot(position - pos, dir), tCurve, position, Vector2(Normal(tCurve))});
}

std::array<float, 4> CubicBezierMulti::GetCubicForm(int segment, Vector2 axis) const {
    const auto along = [&](int i) { return glm::dot(Vector2(p.at(3 * segment + i)), axis); };
    return PowerBasis(std::array{along(0), along(1), along(2), along(3)});
}

void CubicBezierMulti::Subdivide() {
    std::vector<Vector3> split = SplitSegments(p);
    std::vector<BezierControlPointMode> splitModes;
    for (std::size_t joint = 0; joint < split.size(); joint += 3) {
        const auto distance = [&](Vector3 old) { return glm::dot(old - split[joint], old - split[joint]); };
        // Old joints find themselves at distance 0, unless an earlier point lies in the same
        // place. New joints take the mode of the closest old point, handles included.
        const auto nearest = std::ranges::min_element(p, {}, distance);
        splitModes.push_back(GetControlPointMode(static_cast<int>(nearest - p.begin())));
    }
    p = std::move(split);
    modes = std::move(splitModes);
}

AssetRef<CubicBezierMulti> CubicBezierMulti::CloneWithAtLeast(int pointCount) const {
    // Clone() and Subdivide() are virtual, so a derived chain can carry its extra data along.
    // Point counts grow as 4, 7, 13; a chain without a segment would never grow, hence the
    // NCurves() test.
    AssetRef<CubicBezierMulti> copy = Clone();
    while (copy->NCurves() > 0 && copy->NPoints() < pointCount) copy->Subdivide();
    return copy;
}

AssetRef<CubicBezierMulti> CubicBezierMulti::Lerp(const CubicBezierMulti& curve2, float t1, float t2, float t) const {
    return Lerp(*this, curve2, t1, t2, t);
}

AssetRef<CubicBezierMulti> CubicBezierMulti::Lerp(const CubicBezierMulti& curve1, const CubicBezierMulti& curve2,
                                                  float t1, float t2, float t) {
    // Equal times would divide by zero below.
    if (t1 == t2) return curve1.Clone();
    const AssetRef<CubicBezierMulti> blend = curve1.CloneWithAtLeast(curve2.NPoints());
    // The target gets at least as many points as the blend, which keeps index `i` in range.
    const AssetRef<CubicBezierMulti> target = curve2.CloneWithAtLeast(blend->NPoints());
    for (int i = 0; i < blend->NPoints(); ++i) {
        blend->p[i] = driftline::Lerp(blend->p[i], target->GetPointRaw(i), (t - t1) / (t2 - t1));
    }
    return blend;
}

}  // namespace driftline
