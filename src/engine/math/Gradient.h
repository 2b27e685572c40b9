#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace driftline {

/// Colours blended linearly over time. It holds its end colours; an empty one is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;  ///< In time order.
};

}  // namespace driftline
