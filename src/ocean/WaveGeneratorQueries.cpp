/*
 * Answers depth, height, normal and ray questions about the water by crossing a ray with the
 * wave's section at a position. The queries move the position into section space and sort the hits
 * along the ray; all but the full list then let one shared rule pick the surface that counts.
 * Asking for a colour switches the section from the outline to the curve. Having no section and
 * having a section without hits are separate cases with different results.
 */
#include <algorithm>

#include "ocean/WaveGenerator.h"
#include "ocean/curves/WaveBezier.h"

namespace driftline {
namespace {

constexpr Color kNoColor{0, 0, 0, 0};
constexpr Color kNoWaterColor{0, 0, 0, 1};

Intersections2d SortedHits(const WaveBezier& section, Vector2 origin, Vector3 dir) {
    Intersections2d hits = *section.Intersect2d(origin, Vector2(dir));
    hits.SortByRayDistance();
    return hits;
}

/// The surface that matters to the ray's origin: the one just behind it when it lies in the outermost water or beyond
/// all of it, else the next one ahead.
const Intersection2d* Select(const Intersections2d& hits) {
    if (hits.empty()) return nullptr;
    const auto ahead = std::ranges::find_if(hits, [](const Intersection2d& hit) { return hit.tRay >= 0; });
    if (ahead == hits.end()) return &hits.back();
    // This needs sorted hits. Exactly one hit behind the origin makes that one win: distances -2,
    // 3, 5 give -2, but -4, -1, 3 give 3.
    return ahead == hits.begin() + 1 ? &hits.front() : &*ahead;
}

float NearerEndHeight(const WaveBezier& section, Vector3 point) {
    const Vector3 first = section.p.front();
    const Vector3 last = section.p.back();
    return glm::distance(first, point) < glm::distance(last, point) ? first.y : last.y;
}

// `section` may be null as long as `hit` is null too; Raycast relies on that.
void Describe(const WaveBezier* section, const Intersection2d* hit, Vector3* normal, Color* color) {
    if (normal) *normal = hit ? Vector3(hit->normal, 0) : kUp;
    if (color) *color = hit ? section->FetchColor(hit->tCurve) : kNoColor;
}

}  // namespace

Vector2 WaveGenerator::ToSection(Vector3 pos) const {
    // Only x becomes relative to the object. y stays as it is, so GetY can return a hit's y
    // directly.
    return {pos.x - Object().Position().x, pos.y};
}

float WaveGenerator::GetDepth(Vector3 pos, Vector3 down, Vector3* normal, Color* color) const {
    const WaveBezier* section = color ? GetCurve(pos) : GetOutline(pos);
    if (!section) {
        if (normal) *normal = kUp;
        if (color) *color = kNoWaterColor;
        return kNoWater;
    }
    const Intersections2d hits = SortedHits(*section, ToSection(pos), down);
    const Intersection2d* hit = Select(hits);
    Describe(section, hit, normal, color);
    // Looking along (0, -1) from height 1, a surface at 3 has tRay -2, so the depth is 2. Without
    // a hit, the height of the section's nearer end stands in.
    return hit ? -hit->tRay : NearerEndHeight(*section, Vector3(ToSection(pos), pos.z)) - pos.y;
}

float WaveGenerator::GetY(Vector3 pos, Vector3 dir) const {
    const WaveBezier* section = GetOutline(pos);
    if (!section) return 0;
    const Intersections2d hits = SortedHits(*section, ToSection(pos), dir);
    const Intersection2d* hit = Select(hits);
    return hit ? hit->position.y : NearerEndHeight(*section, Vector3(ToSection(pos), pos.z));
}

Vector3 WaveGenerator::GetNormal(Vector3 pos) const {
    Vector3 normal;
    GetDepth(pos, -kUp, &normal);
    return normal;
}

float WaveGenerator::Raycast(Vector3 pos, Vector3 dir, Vector3* normal, Color* color, bool removeNegativeTRay) const {
    const WaveBezier* section = color ? GetCurve(pos) : GetOutline(pos);
    Intersections2d hits;
    if (section) hits = SortedHits(*section, ToSection(pos), dir);
    if (removeNegativeTRay) hits.RemoveBehindOrigin();
    const Intersection2d* hit = Select(hits);
    Describe(section, hit, normal, color);
    if (!section) return 0;
    // The hits are sorted, so a last one behind the origin means that all are. Otherwise the
    // result can still be negative, unless such hits were removed above.
    return hit && hits.back().tRay >= 0 ? hit->tRay : kNoWater;
}

std::optional<Intersections2d> WaveGenerator::RaycastAll(Vector3 pos, Vector3 dir) const {
    const WaveBezier* section = GetOutline(pos);
    if (!section) return std::nullopt;
    Intersections2d hits = SortedHits(*section, ToSection(pos), dir);
    // A returned list thus has at least one hit, possibly behind the origin.
    if (hits.empty()) return std::nullopt;
    return hits;
}

}  // namespace driftline
