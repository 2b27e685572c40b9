#pragma once

namespace driftline {

/// Where sample `index` of `count` (at least 2) lies, when the first is at 0 and the last at 1.
inline float GridFraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

}  // namespace driftline
