#include "engine/math/KeyframeCurve.h"

#include <limits>

#include "support/EngineTest.h"

namespace driftline {
namespace {

/// A sweep may go either way, jump, or leave the keys; each time must read as a search from scratch does.
TEST(KeyframeCurve, ASweepReadsWhatAFreshSearchReads) {
    KeyframeCurve curve;
    for (const auto& [time, value] : {std::pair{0.0f, 1.0f}, {0.5f, 3}, {1.25f, -2}, {2, 0}, {4, 5}}) {
        curve.AddKey(time, value);
    }
    const std::vector<std::vector<float>> sweeps = {
        {-1, 0, 0.1f, 0.5f, 0.7f, 1.25f, 1.9f, 2, 3.5f, 4, 9},
        {9, 3.9f, 2, 1.3f, 1.25f, 0.25f, 0, -3},
        {3.5f, 0.1f, 3.7f, 0.5f, std::numeric_limits<float>::quiet_NaN(), 1.5f},
    };
    for (const std::vector<float>& sweep : sweeps) {
        std::size_t near = 0;
        for (const float time : sweep) {
            const float fresh = curve.Evaluate(time);
            EXPECT_EQ(curve.Evaluate(time, near), fresh) << "at " << time;
        }
    }
    std::size_t near = 7;
    EXPECT_EQ(KeyframeCurve{}.Evaluate(1, near), 0);
}

}  // namespace
}  // namespace driftline
