/*
 * Finds the keyed cross-sections around a time and blends or draws them. Loading checks and sorts
 * the keys, and the look-ups rely on both: they search by bisection and follow each key's curve
 * without a null check. Code that changes the keys afterwards must therefore keep them sorted and
 * their curves set.
 */
#include "ocean/legacy/WaveProfile.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/RegisterAsset.h"
#include "ocean/curves/WaveBezier.h"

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
    // Finds the first key strictly later than the playhead. With keys at 0, 0.5 and 1, a playhead
    // of 0.5 blends from 0.5 towards 1. Outside the keys both ends are the same key.
    const auto next = std::ranges::upper_bound(keyframes, playhead, {}, &WaveKeyframe::t);
    const WaveKeyframe& before = next == keyframes.begin() ? *next : next[-1];
    const WaveKeyframe& after = next == keyframes.end() ? before : *next;
    return CubicBezierMulti::Lerp(*before.curve, *after.curve, before.t, after.t, playhead);
}

std::pair<const WaveKeyframe*, const WaveKeyframe*> WaveProfile::GetKeyframes(float t) const {
    // Keys exactly at `t` are left out on both sides: with keys at 0, 0.5 and 1, a time of 0.5
    // gives 0 and 1, while 0.6 gives 0.5 and 1.
    const auto [atOrAfter, after] = std::ranges::equal_range(keyframes, t, {}, &WaveKeyframe::t);
    return {atOrAfter == keyframes.begin() ? nullptr : &atOrAfter[-1], after == keyframes.end() ? nullptr : &*after};
}

AssetRef<CubicBezierMulti> WaveProfile::BuildCurve(float t) const {
    if (keyframes.empty()) return nullptr;
    // An exact hit returns the stored curve itself, not a copy, so a caller that edits the result
    // edits the key.
    if (const auto key = std::ranges::find(keyframes, t, &WaveKeyframe::t); key != keyframes.end()) return key->curve;
    const auto [before, after] = GetKeyframes(t);
    if (!before) return std::make_shared<WaveBezier>();
    // The call goes through the key's own curve, so a WaveBezier can blend its colours. Past the
    // last key the result is a copy of that key's curve.
    return after ? before->curve->Lerp(*after->curve, before->t, after->t, t) : before->curve->Clone();
}

void WaveProfile::DrawCage(Vector3 position) const {
    if (currentCurve) currentCurve->DrawCage(position, false);
}

void WaveProfile::RenderKeyframes(Vector3 position, int prev, int next, float playhead) const {
    auto [before, after] = GetKeyframes(playhead);
    // At either end of the profile the missing side borrows the other key. Both are missing only
    // when no key lies off the playhead.
    if (!before) before = after;
    if (!after) after = before;
    if (!before) return;

    const auto draw = [&](int wanted, const WaveKeyframe& nearest, const WaveKeyframe* further, Color color) {
        if (wanted > 0) nearest.curve->DrawCurve(position, color.WithAlpha(0.5f), 1, RGBAMask(0));
        // Keys may share one curve, which is then not drawn over itself.
        if (wanted > 1 && further && further->curve != nearest.curve) {
            further->curve->DrawCurve(position, color.WithAlpha(0.25f), 1, RGBAMask(0));
        }
    };
    // Asking for the neighbours of the nearest key's own time steps one key further out, as the
    // search is strict.
    draw(prev, *before, GetKeyframes(before->t).first, kCyan);
    draw(next, *after, GetKeyframes(after->t).second, kGreen);
}

void WaveProfile::ResetAnimationCurve() {
    timeControl = {};
    for (const WaveKeyframe& key : keyframes) timeControl.AddKey(key.t, key.t);
}

}  // namespace driftline
