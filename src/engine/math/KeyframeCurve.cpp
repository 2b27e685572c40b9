/*
 * Keys are kept in strictly rising time order by AddKey, and both forms of Evaluate rely on that
 * to find the pair of keys around a time and hand it to Between.
 */
#include "engine/math/KeyframeCurve.h"

#include <algorithm>

namespace driftline {
namespace {

float SlopeBetween(const Keyframe& a, const Keyframe& b) {
    // Equal times occur when Smooth meets a lone key, which is then its own neighbour on both
    // sides; 0 avoids the division by zero.
    return a.time == b.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

/// At a time from `a`'s up to `b`'s.
float Between(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, u = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. From value 0 at time 0 to 1 at time 2
    // with both slopes 0.5, t = 0.25 gives 0.15625 + 0.09375 = 0.25, on the straight line.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.outSlope * u - b.inSlope * t);
}

}  // namespace

KeyframeCurve KeyframeCurve::Linear(std::vector<Keyframe> keys) {
    KeyframeCurve curve;
    // Sorts the keys; of those that share a time, the first given stays.
    for (const Keyframe& key : keys) curve.AddKey(key);
    for (size_t i = 1; i < curve.keys_.size(); ++i) {
        curve.keys_[i - 1].outSlope = curve.keys_[i].inSlope = SlopeBetween(curve.keys_[i - 1], curve.keys_[i]);
    }
    return curve;
}

float KeyframeCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Negated so that a NaN time also ends here rather than in the search.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    return Between(next[-1], *next, time);
}

float KeyframeCurve::Evaluate(float time, std::size_t& near) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;
    // Past this point there are at least two keys and the time lies strictly between the ends, so
    // the clamp's bounds are valid and both loops stop within the keys.
    if (time >= keys_.back().time) return keys_.back().value;

    // The first key after the time, as the search above finds it: the times of the keys rise strictly.
    std::size_t next = std::clamp<std::size_t>(near, 1, keys_.size() - 1);
    while (keys_[next].time <= time) ++next;
    while (keys_[next - 1].time > time) --next;
    near = next;
    return Between(keys_[next - 1], keys_[next], time);
}

int KeyframeCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Keyframe::time);
    if (place != keys_.end() && place->time == key.time) return -1;
    const auto index = static_cast<int>(place - keys_.begin());
    keys_.insert(place, key);
    return index;
}

int KeyframeCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index < 0) return index;
    // The neighbours' slopes depend on the new key too, so theirs are overwritten, even ones given
    // explicitly.
    for (int i = std::max(index - 1, 0); i <= std::min(index + 1, KeyCount() - 1); ++i) Smooth(i);
    return index;
}

// Takes the slope of the line between the two neighbours; an end key stands in for its absent one.
// Values 0, 1, 4 at times 0, 1, 2 give slopes 1, 2, 3.
void KeyframeCurve::Smooth(int index) {
    const Keyframe& before = keys_[std::max(index - 1, 0)];
    const Keyframe& after = keys_[std::min(index + 1, KeyCount() - 1)];
    keys_[index].inSlope = keys_[index].outSlope = SlopeBetween(before, after);
}

}  // namespace driftline
