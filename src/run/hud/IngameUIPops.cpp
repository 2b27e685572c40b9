#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "run/heats/OpenTricks.h"
#include "run/hud/IngameUIManager.h"
#include "run/hud/PopScore.h"

namespace driftline {

// An inactive pop-up earlier in the pool is taken before a matching one further on is found.
void IngameUIManager::ShowScoreUI(const ExecutedTrick& trick) {
    const std::string id = EnumName(trick.type);
    // Height and spin alone leave an aerial nameless.
    const std::string_view name = trick.trickName.empty() ? GetNameForScoreType(trick.type) : trick.trickName;
    for (PopScore* pop : popScores) {
        if (pop->isFinishing) continue;
        if (!pop->Object().IsActiveSelf()) {
            pop->StartScore(trick.type, name, trick.score, trick.trickMultiplier);
            return;
        }
        if (pop->internalId == id) {
            pop->UpdateScore(trick.score, name, trick.trickMultiplier);
            return;
        }
    }
    NewPopScore().StartScore(trick.type, name, trick.score, trick.trickMultiplier);
}

PopScore& IngameUIManager::NewPopScore() {
    SceneObject& object = Instantiate(*popScoreTemplate, popScoreContainer);
    return *popScores.emplace_back(object.GetComponent<PopScore>());
}

template <class Each>
void IngameUIManager::ForEachPopOf(const ExecutedTrick& trick, Each each) {
    const std::string id = EnumName(trick.type);
    for (PopScore* pop : popScores) {
        if (pop->internalId == id && pop->IsActiveAndEnabled()) each(*pop);
    }
}

// A pop-up of the same kind that is still finishing shows an earlier move, which has its grade already: grading it
// again would restart its reveal over a count-down that has reached zero.
void IngameUIManager::EndScoreUI(const ExecutedTrick& trick, MovePerformance performance) {
    ForEachPopOf(trick, [&](PopScore& pop) {
        if (pop.isFinishing) return;
        pop.FinishScore(trick.scoreBeforeMultipliers, trick.scoreAfterPerformanceMultiplier, trick.score, performance);
    });
}

void IngameUIManager::DropScoreUI(const ExecutedTrick& trick) {
    ForEachPopOf(trick, [](PopScore& pop) {
        if (!pop.isFinishing) pop.Drop();
    });
}

void IngameUIManager::PopMultiplier() {
    multiplierAnimator->SetTrigger("Pop");
}

}  // namespace driftline
