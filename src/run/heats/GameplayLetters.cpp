#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "ocean/WaveAnimation.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/letters/LetterLayout.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

constexpr float kLowestOverCrest = 1.5f;
constexpr float kHighestOverCrest = 3.5f;

}  // namespace

// The letters of the previous wave go, and this stage's share of the spot's nine floats over the new one.
void GameplayManager::LayoutKelvaneLetters() {
    for (SceneObject* letter : questLetters) Destroy(*letter);
    questLetters.clear();
    questPlacements.clear();
    GameManager* hub = GameManager::Instance();
    if (!hub || !spotData_ || !wave) return;
    const SpotState* spot = hub->GetSpotState(spotData_->spotName);
    const Vector2 range = wave->enableLimitT ? wave->limitsT : Vector2(wave->sweetSpotStart, wave->sweetSpotEnd);
    for (const int letter : LettersOfStage(hub->currentSpotStage, static_cast<int>(spotData_->levels.size()))) {
        if (letter >= std::ssize(kelvaneQuestTemplates) || !kelvaneQuestTemplates[letter]) continue;
        questLetters.emplace_back(&Instantiate(*kelvaneQuestTemplates[letter]));
        questPlacements.push_back({.letter = letter,
                                   .found = spot && spot->kelvaneQuest.at(letter),
                                   .waveTime = Random::Range(range.x, range.y),
                                   .heightOverCrest = Random::Range(kLowestOverCrest, kHighestOverCrest)});
        // PLUG(places): the letter's own component takes its placement (SetupLetter).
    }
}

}  // namespace driftline
