/*
 * Builds a convex polygon from a rectangle and trims it by half-planes, each cut giving a new
 * polygon.
 */
#include "engine/canvas/draw/Polygon.h"

namespace driftline {

Polygon::Polygon(const Rect& rect) {
    Add(rect.Min());
    Add({rect.x, rect.Max().y});
    Add(rect.Max());
    Add({rect.Max().x, rect.y});
}

Polygon Polygon::Cut(Vector2 normal, float offset) const {
    Polygon kept;
    for (int i = 0; i < count_; ++i) {
        const Vector2 from = points_[i];
        const Vector2 to = points_[(i + 1) % count_];
        const float fromSide = glm::dot(from, normal) - offset;
        const float toSide = glm::dot(to, normal) - offset;
        if (fromSide >= 0) kept.Add(from);
        // A corner exactly on the line is kept by the test above and adds no second point here.
        // With sides 3 and -1 the crossing lies 3/4 of the way along.
        if (fromSide * toSide < 0) kept.Add(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    return kept;
}

void Polygon::Add(Vector2 point) {
    if (count_ < kCapacity) points_[count_++] = point;
}

}  // namespace driftline
