/*
 * Carries one pooled pop-up from a move's first points back to the pool. StartScore activates it,
 * and UpdateScore replaces its name and points while the move lasts. FinishScore marks it as
 * finishing and starts a sequence that reveals the raw, graded and chained points in turn, then
 * counts down to zero. The end of the count triggers the drop animation, and EndPop restores the
 * look and deactivates the object.
 */
#include "run/hud/PopScore.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/TextLabel.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "framework/ui/AnimatedGradientLabel.h"
#include "run/hud/IngameUIManager.h"

namespace driftline {
namespace {

constexpr float kRawSeconds = 0.5f;
constexpr float kGradeSeconds = 0.5f;
constexpr float kChainSeconds = 0.75f;
constexpr float kGradeSize = 1.15f;
constexpr float kChainSize = 1.25f;

struct Grade {
    const char* word;
    // A pointer to member lets one static table serve every pop-up while each keeps its own
    // colours.
    Color PopScore::*color;
    float performance;
    int stars;
};

const Grade* GradeOf(MovePerformance performance) {
    static const Grade grades[] = {{"FAIL", &PopScore::failColor, 0, 0},
                                   {"SLOPPY", &PopScore::sloppyColor, 0.33f, 1},
                                   {"GREAT!", &PopScore::greatColor, 0.66f, 2},
                                   {"PERFECT!!", &PopScore::perfectColor, 1, 3}};
    // The enum value is the index, so the rows must stay in the order of MovePerformance. A value
    // outside the table gives null, and FinishScore then shows no word or stars and keeps the
    // current colour.
    const int index = static_cast<int>(performance);
    return index >= 0 && index < std::ssize(grades) ? &grades[index] : nullptr;
}

}  // namespace

REGISTER_COMPONENT(PopScore, EndPop)

void PopScore::OnEnable() {
    isFinishing = false;
    // Relies on EndPop having put the size back before deactivation. Otherwise a size of 40,
    // raised to 50 by the chain step, would become the next move's base.
    defaultScoreTextSize_ = trickScore->fontSize;
}

void PopScore::StartScore(Score source, std::string_view name, float points, float) {
    internalId = EnumName(source);
    baseText_ = name;
    value_ = points;
    Object().SetActive(true);
    anim->SetTrigger("Show");
    // The last count-down left this set, and UpdateText would then not write the new points.
    animatingText_ = false;
    UpdateText();
}

void PopScore::UpdateScore(float points, std::string_view name, float) {
    baseText_ = name;
    value_ = points;
    UpdateText();
}

void PopScore::UpdateText(std::optional<float> scoreToDisplay) {
    // Points are rounded down, so 129.7 reads +129. During the count-down the counter owns this
    // label, and only the name is written.
    if (!animatingText_) trickScore->text = fmt::format("+{}", std::floor(scoreToDisplay.value_or(value_)));
    trickName->text = baseText_;
}

void PopScore::FinishScore(float initialFinalScore, float performanceFinalScore, float chainFinalScore,
                           MovePerformance performance) {
    // From here on ShowScoreUI passes this pop-up over, so another move of the same kind gets one
    // of its own.
    isFinishing = true;
    Color gradeColor = trickScore->color;
    if (const Grade* grade = GradeOf(performance)) {
        gradeColor = this->*grade->color;
        performanceText->text = grade->word;
        performanceText->color = gradeColor;
        anim->SetFloat("Performance", grade->performance);
        ratingAnim->SetBool("Go", true);
        for (int i = 0; i < grade->stars && i < std::ssize(starAnims); ++i) starAnims[i]->SetBool("Go", true);
    }
    anim->SetTrigger("Finish");
    StartSequence(DelayedCounterCR(initialFinalScore, performanceFinalScore, chainFinalScore, gradeColor));
}

// Waits in real time, so that slow motion doesn't drag the reveal out.
Sequence PopScore::DelayedCounterCR(float initial, float performance, float chain, Color gradeColor) {
    UpdateText(initial);
    co_await Wait::RealSeconds(kRawSeconds);

    scoreTextAnim->SetTrigger("Pop");
    trickScore->color = gradeColor;
    // A graded total of 0 isn't shown: the raw points stay, at normal size but in the grade's
    // colour.
    if (performance != 0) {
        ShowPoints(performance, kGradeSize);
    } else {
        ShowPoints(initial, 1);
    }
    co_await Wait::RealSeconds(kGradeSeconds);

    // The chain step is played only if it adds something: 100, 150, 300 shows three values, while
    // 100, 150, 150 stops at the second.
    if (performance < chain) {
        if (IngameUIManager* hud = IngameUIManager::Instance()) hud->PopMultiplier();
        scoreTextAnim->SetTrigger("Pop");
        ShowPoints(chain, kChainSize);
        scoreTextGradientAnim->Animate();
        co_await Wait::RealSeconds(kChainSeconds);
    }

    scoreTextGradientAnim->StopAnimation();
    animatingText_ = true;
    // Once its points have gone into the heat's score, the pop-up goes rather than show its grade over a zero.
    counterAnim->Animate(static_cast<int>(std::lround(value_)), 0, "{0:00}",
                         {this, [this] { anim->SetTrigger("Drop"); }});
}

void PopScore::ShowPoints(float points, float sizeFactor) {
    UpdateText(points);
    trickScore->fontSize = defaultScoreTextSize_ * sizeFactor;
}

void PopScore::Drop() {
    isFinishing = true;
    anim->SetTrigger("Drop");
}

void PopScore::EndPop() {
    ratingAnim->SetBool("Go", false);
    for (Animator* star : starAnims) star->SetBool("Go", false);
    trickScore->fontSize = defaultScoreTextSize_;
    trickScore->color = Color(1, 1, 1, 1);
    // ShowScoreUI skips finishing pop-ups before it looks for inactive ones, so with this still
    // set the pool would never reuse it.
    isFinishing = false;
    Object().SetActive(false);
}

}  // namespace driftline
