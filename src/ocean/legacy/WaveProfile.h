#pragma once

#include <vector>

#include "engine/math/KeyframeCurve.h"
#include "ocean/curves/CubicBezierMulti.h"

namespace driftline {

struct WaveKeyframe {
    float t = 0;
    AssetRef<CubicBezierMulti> curve;

    REFLECT(WaveKeyframe, t, curve)
};

/// A wave's life as whole cross-sections at key times, blended in between.
class WaveProfile : public Asset {
public:
    std::vector<WaveKeyframe> keyframes;  ///< Sorted by time on loading.
    float totalTime = 10;
    KeyframeCurve timeControl;
    float interpolationWindowSize = 0;
    AssetRef<CubicBezierMulti> currentCurve;  ///< The one whose cage DrawCage shows.

    void OnLoaded() override;

    int GetKeyframeCount() const { return static_cast<int>(keyframes.size()); }
    float GetKeyframeTime(int index) const { return keyframes.empty() ? 0 : keyframes.at(index).t; }
    AssetRef<CubicBezierMulti> GetCurveByIndex(int index) const {
        return keyframes.empty() ? nullptr : keyframes.at(index).curve;
    }
    int GetMaxPoints() const;

    /// A new chain with blended points and the colours of the key before; none without keys.
    AssetRef<CubicBezierMulti> GetCurve(float playhead) const;
    float AdjustPlayhead(float t) const { return timeControl.KeyCount() > 0 ? timeControl.Evaluate(t) : t; }
    /// Makes `timeControl` the identity at the key times.
    void ResetAnimationCurve();
    /// Like GetCurve, but it blends colours too, gives a key's own curve at that key's time, and a default
    /// cross-section before the first key.
    AssetRef<CubicBezierMulti> BuildCurve(float t) const;

    // For inspection views.
    void DrawCage(Vector3 position) const;
    /// Shows up to two keys before the playhead in cyan and two after it in green, the further ones fainter.
    void RenderKeyframes(Vector3 position, int prev, int next, float playhead) const;

    REFLECT(WaveProfile, keyframes, totalTime, timeControl, interpolationWindowSize, currentCurve)

private:
    /// The nearest keys strictly before and strictly after a time; null where there is none.
    std::pair<const WaveKeyframe*, const WaveKeyframe*> GetKeyframes(float t) const;
};

/// The length and the interpolation window of a wave that is an animation clip, in seconds.
class WaveMetadata : public Asset {
public:
    float totalTime = 10;
    int nSamplePoints = 4;
    float interpolationWindow = 0;

    REFLECT(WaveMetadata, totalTime, nSamplePoints, interpolationWindow)
};

}  // namespace driftline
