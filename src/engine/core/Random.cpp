/*
 * Implements the seedable generator and keeps the game's shared stream as an engine service, so it
 * starts again from seed 0 with a new set of services unless seeded.
 */
#include "engine/core/Random.h"

#include "engine/core/Service.h"

namespace driftline {
namespace {

struct SharedStream : EngineService {
    RandomStream stream;
};

}  // namespace

// SplitMix64. The standard distributions differ between libraries, which would break replays of a seed.
uint64_t RandomStream::Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number lets the result reach
    // 1.
    constexpr float kLargest24Bit = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargest24Bit;
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing, so the stream doesn't move on.
    if (max <= min) return min;
    // Widened first, since the span of two ints can overflow an int. Range(3, 7) has span 4 and
    // yields 3 to 6.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

RandomStream& Random::Stream() {
    return Service<SharedStream>().stream;
}

}  // namespace driftline
