#include "ocean/legacy/WaveProfile.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/RegisterAsset.h"

namespace driftline {

REGISTER_ASSET(WaveProfile)
REGISTER_ASSET(WaveMetadata)

void WaveProfile::OnLoaded() {
    for (const WaveKeyframe& key : keyframes) {
        if (!key.curve || key.curve->NCurves() < 1) throw std::runtime_error("every key needs a curve of four points");
    }
    std::ranges::sort(keyframes, {}, &WaveKeyframe::t);
}

int WaveProfile::GetMaxPoints() const {
    int most = 0;
    for (const WaveKeyframe& key : keyframes) most = std::max(most, key.curve->NPoints());
    return most;
}

AssetRef<CubicBezierMulti> WaveProfile::GetCurve(float playhead) const {
    if (keyframes.empty()) return nullptr;
    const auto next = std::ranges::upper_bound(keyframes, playhead, {}, &WaveKeyframe::t);
    const WaveKeyframe& before = next == keyframes.begin() ? *next : next[-1];
    const WaveKeyframe& after = next == keyframes.end() ? before : *next;
    return CubicBezierMulti::Lerp(*before.curve, *after.curve, before.t, after.t, playhead);
}

void WaveProfile::ResetAnimationCurve() {
    timeControl = {};
    for (const WaveKeyframe& key : keyframes) timeControl.AddKey(key.t, key.t);
}

}  // namespace driftline
