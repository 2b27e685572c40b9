/*
 * Intersects a four-point chain with a fixed level line on request and logs the curve parameter of
 * each crossing.
 */
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "ocean/curves/CubicBezierMulti.h"

namespace driftline {

/// Logs where a level line crosses a chain, for trying the intersection by hand.
class MathTest : public Component {
public:
    Vector2 pos{0, 0};
    Vector2 dir{1, 0};
    std::vector<Vector3> bezierPoints;

    MathTest() { ResetBezier(); }

    // An S-shaped default: its height is 15t(1 - t)(1 - 2t), which peaks near 1.44, so the curve
    // reaches the tested height of 1 twice, both times in its first half.
    void ResetBezier() { bezierPoints = {{-5, 0, 0}, {-2.5f, 5, 0}, {2.5f, -5, 0}, {5, 0, 0}}; }

    void Test() {
        CubicBezierMulti chain;
        chain.p = bezierPoints;
        Log::Info("Pos = (0.0, 1.0) / Dir = (1.0, 0.0)");
        const Intersections2d hits = *chain.Intersect2d({0, 1}, {1, 0});
        for (const Intersection2d& hit : hits) Log::Info("Intersection  = {}", hit.tCurve);
    }

    REFLECT(MathTest, pos, dir, bezierPoints)
};

REGISTER_COMPONENT(MathTest, Test, ResetBezier)

}  // namespace driftline
