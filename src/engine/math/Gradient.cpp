/*
 * Finds the keys on either side of a time and blends their colours by where the time lies between
 * them.
 */
#include "engine/math/Gradient.h"

namespace driftline {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // The first key strictly later, so a time on a key starts from that key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace driftline
