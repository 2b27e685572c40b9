#include "engine/math/KeyframeCurve.h"

#include <algorithm>

namespace driftline {
namespace {

float SlopeBetween(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

}  // namespace

KeyframeCurve KeyframeCurve::Linear(std::vector<Keyframe> keys) {
    KeyframeCurve curve;
    for (const Keyframe& key : keys) curve.AddKey(key);
    for (size_t i = 1; i < curve.keys_.size(); ++i) {
        curve.keys_[i - 1].outSlope = curve.keys_[i].inSlope = SlopeBetween(curve.keys_[i - 1], curve.keys_[i]);
    }
    return curve;
}

float KeyframeCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    const Keyframe &a = next[-1], &b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, u = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.outSlope * u - b.inSlope * t);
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
    for (int i = std::max(index - 1, 0); i <= std::min(index + 1, KeyCount() - 1); ++i) Smooth(i);
    return index;
}

void KeyframeCurve::Smooth(int index) {
    const Keyframe& before = keys_[std::max(index - 1, 0)];
    const Keyframe& after = keys_[std::min(index + 1, KeyCount() - 1)];
    keys_[index].inSlope = keys_[index].outSlope = SlopeBetween(before, after);
}

}  // namespace driftline
