/*
 * Turns a moment into a pair of neighbouring keys and an eased share between them, and lays out
 * the values that such a cursor picks from.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace driftline {
namespace {

constexpr float kOvershoot = 1.70158f;  // Swings a tenth past the key.

float Eased(KeyEase ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case KeyEase::Linear: return t;
        // The earlier key holds until Seek moves past the next one.
        case KeyEase::Step: return 0;
        case KeyEase::In: return t * t * t;
        case KeyEase::Out: return 1 - left * left * left;
        case KeyEase::InOut: return t * t * (3 - 2 * t);
        case KeyEase::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

}  // namespace

TrackGroup::Cursor TrackGroup::Seek(float time) const {
    // Finds the first key strictly later than `time`, so the divisor below is above zero. With
    // keys at 0, 1 and 3, time 2 lies halfway from the second to the third, and the third key's
    // ease shapes that share.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return {};
    const std::size_t from = next - keys.begin() - 1;
    if (next == keys.end()) return {from, from, 0};
    const float start = keys[from].time;
    return {from, from + 1, Eased(next->ease, (time - start) / (next->time - start))};
}

void TrackGroup::SetValues(const std::vector<std::vector<Vector4>>& byTrack) {
    values.clear();
    values.reserve(keys.size() * byTrack.size());
    // Two tracks A and B with two keys become A0 B0 A1 B1, the order that ValuesAt slices.
    for (std::size_t key = 0; key < keys.size(); ++key) {
        for (const std::vector<Vector4>& track : byTrack) values.push_back(track[key]);
    }
}

void AnimationClip::Add(TrackGroup group) {
    length = std::max(length, group.keys.back().time);
    groups.push_back(std::move(group));
}

}  // namespace driftline
