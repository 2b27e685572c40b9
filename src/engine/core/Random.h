#pragma once

#include <cstdint>

namespace driftline {

/// A small seedable generator that gives the same numbers on every platform. Copy it to save its state.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next();
    /// In [0, 1].
    float Value();
    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);

private:
    uint64_t state_;
};

/// The game's shared stream. What is only drawn or heard uses a stream of its own, so that it can't change a run.
namespace Random {
RandomStream& Stream();
inline void Seed(uint64_t seed) {
    Stream() = RandomStream(seed);
}
inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
}  // namespace Random

}  // namespace driftline
