/*
 * Evaluates a wave's cross-sections through a table built on first use, and finds the stretch of
 * wave time in which its points are green. Sections are written into one shared curve object, so a
 * caller must finish with one before asking for the next.
 */
#include "ocean/WaveAnimation.h"

#include <algorithm>
#include <limits>

#include "engine/assets/RegisterAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "ocean/curves/WaveBezier.h"
#include "ocean/shape/SectionTable.h"

namespace driftline {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kSweetSpotStep = 0.01f;
constexpr float kSweetSpotGreen = 0.01f;

}  // namespace

REGISTER_ASSET(WaveAnimation)
REGISTER_ASSET(ScriptableColorArray)

bool WaveAnimation::CheckPlayable() const {
    // Four points make one cubic segment, the smallest shape of 3n + 1.
    if (points.size() >= 4 && waveCrest) return true;
    Log::Error("Wave shape {} needs a crest and at least four points", name);
    return false;
}

const SectionTable& WaveAnimation::Table() {
    if (!table_) table_ = std::make_shared<SectionTable>(points);
    if (!wave_) {
        wave_ = std::make_shared<WaveBezier>();
        wave_->SetNPoints(static_cast<int>(points.size()));
    }
    return *table_;
}

WaveBezier& WaveAnimation::GetCurve(float t) {
    // Table() runs before the argument is evaluated, so wave_ exists by the time it is
    // dereferenced.
    Table().Evaluate(totalTime * t, *wave_);
    return *wave_;
}

WaveBezier& WaveAnimation::GetOutline(float t) {
    Table().EvaluateOutline(totalTime * t, *wave_);
    return *wave_;
}

float WaveAnimation::GetCenterSweetSpot() {
    if (sweetSpotEnd == kLargest) ComputeSweetSpot();
    return (sweetSpotEnd + sweetSpotStart) * 0.5f;
}

float WaveAnimation::GetCenterSweetSpot(float& range) {
    const float center = GetCenterSweetSpot();
    range = (sweetSpotEnd - sweetSpotStart) * 0.5f;
    return center;
}

void WaveAnimation::ComputeSweetSpot() {
    // The ends start inverted so that the first green sample sets both.
    sweetSpotStart = kLargest;
    sweetSpotEnd = -kLargest;
    for (float t = 0; t < 1; t += kSweetSpotStep) {
        const auto isGreen = [&](const WaveElement& point) {
            return point.g.Evaluate(t * totalTime) > kSweetSpotGreen;
        };
        if (std::ranges::none_of(points, isGreen)) continue;
        // Gaps are bridged: green at only 0.3 and 0.6 gives about 0.3 to 0.6, with its centre near
        // 0.45.
        sweetSpotStart = std::min(sweetSpotStart, t);
        sweetSpotEnd = t;
    }
}

}  // namespace driftline
