/*
 * Adds colours to a chain of cubic segments and keeps them in step with its points. Colours are
 * stored per control point, and the list is padded with transparent black where it may be too
 * short. Subdividing and blending treat colours the same way as points, so both lists still match
 * afterwards.
 */
#include "ocean/curves/WaveBezier.h"

#include <algorithm>
#include <limits>

#include "engine/assets/RegisterAsset.h"
#include "framework/math/ColorExtension.h"

namespace driftline {
namespace {

constexpr Color kNoColor{0, 0, 0, 0};

}  // namespace

REGISTER_ASSET(WaveBezier)

AssetRef<WaveBezier> WaveBezier::Init(const CubicBezierMulti& curve) {
    auto section = std::make_shared<WaveBezier>();
    section->name = "WaveBezier";
    section->p = curve.p;
    section->modes = curve.modes;
    section->color.assign(curve.p.size(), kNoColor);
    return section;
}

void WaveBezier::SetNPoints(int count) {
    // An unchanged count keeps points and colours and only resets the modes; any other count
    // clears them all.
    if (count != NPoints()) {
        CubicBezierMulti::SetNPoints(count);
        color.assign(count, kNoColor);
    }
    std::ranges::fill(modes, BezierControlPointMode::Aligned);
}

void WaveBezier::SetColor(int index, Color value) {
    color.resize(p.size(), kNoColor);
    color.at(index) = value;
}

Color WaveBezier::FetchColor(float t) const {
    const auto [first, local] = Locate(t);
    // Only the colours at the segment's two joints count, not those at its handles. A local
    // parameter of 0.2 takes 80% of the first and 20% of the second.
    return ColorExtension::Clamp01(GetColor(first) * (1 - local) + GetColor(first + 3) * local);
}

void WaveBezier::Scale(float x, float y, float z) {
    for (Vector3& point : p) point *= Vector3(x, y, z);
}

float WaveBezier::FindNearestT(Vector3 pos, float precision) const {
    float nearestT = 0;
    float nearest = std::numeric_limits<float>::max();
    // `precision` must be positive or the loop never ends. The result is one of the sampled
    // parameters, the earliest one on a tie.
    for (float t = 0; t <= 1; t += precision) {
        const Vector3 offset = Position(t) - pos;
        if (const float distance = glm::dot(offset, offset); distance < nearest) {
            nearest = distance;
            nearestT = t;
        }
    }
    return nearestT;
}

float WaveBezier::FindNearestT_Precise(Vector3 pos) const {
    // Searches only the vertical line through `pos`, above and below it alike, so the result is
    // the nearest crossing at this x. Without one it is 0.
    const Intersections2d hits = *Intersect2d({pos.x, pos.y + 1}, {0, -1});
    const auto distance = [&](const Intersection2d& hit) { return glm::distance(hit.position, Vector2(pos)); };
    return hits.empty() ? 0 : std::ranges::min_element(hits, {}, distance)->tCurve;
}

void WaveBezier::Subdivide() {
    color.resize(p.size(), kNoColor);
    // Colours must be split before the base call, while `p` still has the old length.
    color = SplitSegments(color);
    CubicBezierMulti::Subdivide();
}

AssetRef<CubicBezierMulti> WaveBezier::Lerp(const CubicBezierMulti& curve2, float t1, float t2, float t) const {
    // The cast relies on Clone() yielding a WaveBezier. The blend starts with this chain's own
    // colours, which remain if the other chain has none.
    const auto blend = std::static_pointer_cast<WaveBezier>(CubicBezierMulti::Lerp(*this, curve2, t1, t2, t));
    const auto* colored = dynamic_cast<const WaveBezier*>(&curve2);
    if (t1 == t2 || !colored) return blend;
    const auto target = std::static_pointer_cast<WaveBezier>(colored->CloneWithAtLeast(blend->NPoints()));
    for (int i = 0; i < blend->NPoints(); ++i) {
        blend->SetColor(i, driftline::Lerp(blend->GetColor(i), target->GetColor(i), (t - t1) / (t2 - t1)));
    }
    return blend;
}

}  // namespace driftline
