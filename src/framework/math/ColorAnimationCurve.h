#pragma once

#include "engine/math/Color.h"
#include "engine/math/KeyframeCurve.h"

namespace driftline {

/// A colour over time, one keyframed curve per channel.
struct ColorAnimationCurve {
    void AddKey(float t, Color c) {
        red.AddKey(t, c.r);
        green.AddKey(t, c.g);
        blue.AddKey(t, c.b);
        alpha.AddKey(t, c.a);
    }
    Color Evaluate(float t) const { return {red.Evaluate(t), green.Evaluate(t), blue.Evaluate(t), alpha.Evaluate(t)}; }

    KeyframeCurve red, green, blue, alpha;
};

}  // namespace driftline
