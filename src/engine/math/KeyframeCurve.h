#pragma once

#include <vector>

namespace driftline {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

/// A cubic Hermite curve through keys. It holds its end values; an empty one is 0.
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    /// Straight lines between the keys; their slopes are ignored.
    static KeyframeCurve Linear(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    /// The same, for times taken in order along a sweep: the search for the time's keys starts from where the last
    /// one ended, which `near` keeps (0 to begin with).
    float Evaluate(float time, std::size_t& near) const;
    /// Inserts in time order and returns the key's index, or -1 when a key has that time already.
    int AddKey(Keyframe key);
    /// The same, giving the key and its neighbours smooth slopes.
    int AddKey(float time, float value);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }

private:
    void Smooth(int index);

    std::vector<Keyframe> keys_;
};

}  // namespace driftline
