#pragma once

namespace driftline {

/// How a spot's cell or a stage's row shows its lock.
enum class UnlockShow {
    Steady,     ///< Locked, or open since before the last run.
    Animate,    ///< Opened by the last run: its padlock is to spring open, once.
    AlreadyOpen ///< Opened by the last run, and the animation has been shown.
};

/// `stars` is the player's total, `starsBefore` the total when the last run started, `needed` the unlock value.
/// Marks the animation as shown when it answers Animate.
inline UnlockShow ApplyUnlockRule(int stars, int starsBefore, int needed, bool& hasShownUnlockAnim) {
    if (starsBefore >= needed || stars < needed) return UnlockShow::Steady;
    if (hasShownUnlockAnim) return UnlockShow::AlreadyOpen;
    hasShownUnlockAnim = true;
    return UnlockShow::Animate;
}

}  // namespace driftline
