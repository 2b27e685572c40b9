/*
 * Fills the objective rows from the level's star state and fades nothing: the panel is shown or
 * hidden by setting its canvas alpha, with OnFrame counting down the time it stays. A refresh that
 * finds a star newly met during the run calls ShowObjectives itself.
 */
#include "run/hud/ObjectivesUI.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "run/hub/GameManager.h"
#include "run/spots/LevelInfo.h"

namespace driftline {
namespace {

constexpr float kMetSeconds = 4;

}  // namespace

REGISTER_COMPONENT(ObjectivesUI)

void ObjectivesUI::ShowObjectives(float time) {
    const GameManager* hub = GameManager::Instance();
    if (!hub || hub->gameMode != GameMode::CAREER) return;
    showTimer = time;
    canvas->alpha = 1;
}

void ObjectivesUI::HideObjectives() {
    canvas->alpha = 0;
}

void ObjectivesUI::OnFrame() {
    if (showTimer > 0) showTimer -= Time::Delta();
    // With showTimer at kNoLimit (-1) neither test passes, so the panel stays until HideObjectives
    // is called.
    if (showTimer > kNoLimit && showTimer <= 0) HideObjectives();
}

void ObjectivesUI::UpdateObjectives(bool firstSetup) {
    GameManager* hub = GameManager::Instance();
    const LevelState* state = hub ? hub->GetCurrentLevelState() : nullptr;
    if (!state) return;
    const std::vector<LevelStar>& requirements = hub->GetCurrentLevelInfo().starRequirements;
    const std::vector<bool>& stars = firstSetup ? state->levelStars : state->levelStarsTemp;
    // The shortest list sets the row count, so every index below is valid in all five.
    const std::size_t rows = std::min({requirements.size(), stars.size(), objectiveStars.size(),
                                       objectiveTexts.size(), objectiveAnimator.size()});
    for (std::size_t i = 0; i < rows; ++i) {
        const bool met = stars[i];
        Image& star = *objectiveStars[i];
        const AssetRef<Sprite>& sprite = starSprites.at(met ? 1 : 0);
        // The sprite on show serves as the memory of the last refresh, so it is compared before it
        // is replaced; a star still met next time doesn't animate again.
        const bool changed = star.sprite != sprite;
        star.sprite = sprite;
        objectiveTexts[i]->text = requirements[i].objectiveMessage;
        if (!firstSetup && changed && met) {
            objectiveAnimator[i]->SetTrigger("Anim");
            ShowObjectives(kMetSeconds);
        }
        objectiveAnimator[i]->SetBool("Done", met);
    }
}

}  // namespace driftline
