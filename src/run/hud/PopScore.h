#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "surfer/tricks/Score.h"

namespace driftline {

class AnimatedCounterLabel;
class AnimatedGradientLabel;
class Animator;
class TextLabel;

/// The pop-up of one move under way: its name and running points, then its grade and a reveal of what the grade and
/// the chain made of them, and last a count-down while the heat score rolls up. The HUD pools them.
class PopScore : public Component {
public:
    Ref<Animator> anim;  ///< Triggers "Show", "Finish" and "Drop", float "Performance".
    Ref<TextLabel> trickName, trickScore;
    Ref<AnimatedCounterLabel> counterAnim;
    Ref<Animator> scoreTextAnim;  ///< Trigger "Pop".
    Ref<AnimatedGradientLabel> scoreTextGradientAnim;
    Ref<Animator> ratingAnim;  ///< Bool "Go": the grade word shows.
    Ref<TextLabel> performanceText;
    Color failColor{1, 1, 1, 1}, sloppyColor{1, 1, 1, 1}, greatColor{1, 1, 1, 1}, perfectColor{1, 1, 1, 1};
    std::vector<Ref<Animator>> starAnims;  ///< Bool "Go": one per rating star.

    std::string internalId;  ///< The value name of the move's source.
    bool isFinishing = false;

    void StartScore(Score source, std::string_view name, float points, float multiplier);
    void UpdateScore(float points, std::string_view name, float multiplier);
    void FinishScore(float initialFinalScore, float performanceFinalScore, float chainFinalScore,
                     MovePerformance performance);
    /// For a move that nothing will grade: the pop-up just goes.
    void Drop();
    /// The end of the finish animation returns the pop-up to the pool.
    void EndPop();

    void OnEnable() override;

    REFLECT(PopScore, anim, trickName, trickScore, counterAnim, scoreTextAnim, scoreTextGradientAnim, ratingAnim,
            performanceText, failColor, sloppyColor, greatColor, perfectColor, starAnims)

private:
    void UpdateText(std::optional<float> scoreToDisplay = {});
    Sequence DelayedCounterCR(float initial, float performance, float chain, Color gradeColor);
    void ShowPoints(float points, float sizeFactor);

    float defaultScoreTextSize_ = 0;
    std::string baseText_;
    float value_ = 0;
    bool animatingText_ = false;
};

}  // namespace driftline
