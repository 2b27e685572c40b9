#pragma once

#include "engine/math/Vector.h"

namespace driftline {

struct Sphere {
    /// Casts a ray from p along the unit direction d, giving the distance t and point q of the first hit: 0 and p
    /// from inside, the largest float and p on a miss.
    static bool IntersectRay(Vector3 center, float radius, Vector3 p, Vector3 d, float* t = nullptr,
                             Vector3* q = nullptr) {
        const Vector3 m = p - center;
        const float b = Dot(m, d), c = Dot(m, m) - radius * radius;
        const float discriminant = b * b - c;
        const bool hit = !(c > 0 && b > 0) && discriminant >= 0;
        const float distance = hit ? std::max(0.0f, -b - std::sqrt(discriminant)) : 0;
        if (t) *t = hit ? distance : kFloatMax;
        if (q) *q = p + distance * d;
        return hit;
    }

    float radius = 0;
    Vector3 center;
};

}  // namespace driftline
