#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "surfer/tricks/Score.h"

namespace driftline {

/// Empty for sources that a pop-up doesn't name.
std::string_view GetNameForScoreType(Score type);
/// " 180" to " 720" for a spin of `degrees`; empty below that and for other sources.
std::string_view GetExtraNameForScoreType(Score type, float degrees);

/// The points of a move that is under way.
struct ExecutedTrick {
    Score type = Score::None;  ///< Grabs, spin and height all count as Aerial.
    float time = 0;            ///< Game time at which it was opened.
    float score = 0;
    std::string trickName{};
    float accumulatedRotation = 0;  ///< Degrees.
    float scoreBeforeMultipliers = 0;
    float scoreAfterPerformanceMultiplier = 0;
    float scoreForShowtime = 0;
    float trickMultiplier = 1;  ///< Shown by the pop-ups; scoring never changes it.

    void SetFinalScore(float performanceMultiplier, float chainMultiplier);
};

/// The moves that have points but no grade yet, in opening order.
class OpenTricks {
public:
    ExecutedTrick* GetTrickForType(Score type);
    /// Opens or extends the entry of `source`. The result is valid until the entries next change.
    const ExecutedTrick& Add(Score source, float points, float degreesTurned, float now);
    /// The bonus that the open moves have earned, or None. Adding it discards them with their points.
    Score VarietyBonus() const;
    /// Removes and returns the entry of exactly this type.
    std::optional<ExecutedTrick> Take(Score type);
    /// Drops the entries that nothing finished in time. A tube ride may last any time.
    void Expire(float now);
    void Clear();

    /// Hears of every entry that goes without a finish.
    std::function<void(const ExecutedTrick&)> onDiscard;

private:
    void Discard(const ExecutedTrick& entry) const {
        if (onDiscard) onDiscard(entry);
    }

    std::vector<ExecutedTrick> entries_;
};

}  // namespace driftline
