#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace driftline {

/// A convex polygon small enough for the stack: a quad after it has been cut by a fill amount and by a mask.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(const Rect& rect);

    /// The part where dot(point, normal) >= offset.
    Polygon Cut(Vector2 normal, float offset) const;

    int Count() const { return count_; }
    const Vector2* begin() const { return points_.data(); }
    const Vector2* end() const { return points_.data() + count_; }

private:
    static constexpr int kCapacity = 12;

    void Add(Vector2 point);

    std::array<Vector2, kCapacity> points_;
    int count_ = 0;
};

}  // namespace driftline
