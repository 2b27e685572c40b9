#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "ocean/WaveAnimation.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/letters/KelvaneQuestLetter.h"
#include "run/letters/LetterLayout.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

/// Metres above the crest: low enough for an aerial off the lip to reach.
constexpr Vector2 kAirHeight{1.5f, 3.5f};

Vector2 LetterRange(const WaveAnimation& shape) {
    return shape.enableLimitT ? shape.limitsT : Vector2(shape.sweetSpotStart, shape.sweetSpotEnd);
}

}  // namespace

void GameplayManager::LayoutKelvaneLetters() {
    for (const Ref<KelvaneQuestLetter>& letter : questLetters) {
        if (letter) Destroy(&letter->Object());
    }
    questLetters.clear();

    GameManager& hub = *GameManager::Instance();
    const AssetRef<SurfSpotData> spot = hub.GetSurfSpotData({});
    SpotState* progress = spot ? hub.GetSpotState(spot->spotName) : nullptr;
    if (!progress || !wave || spot->levels.empty()) return;
    const Vector2 range = LetterRange(*wave);
    for (const int index : LettersOfStage(hub.currentSpotStage, static_cast<int>(spot->levels.size()))) {
        if (index >= static_cast<int>(kelvaneQuestTemplates.size()) || !kelvaneQuestTemplates[index]) continue;
        SceneObject& object = Instantiate(*kelvaneQuestTemplates[index]);
        KelvaneQuestLetter* letter = object.GetComponent<KelvaneQuestLetter>();
        if (!letter) continue;
        questLetters.emplace_back(letter);
        letter->SetupLetter(progress->kelvaneQuest.at(index), Random::Range(range.x, range.y),
                            Random::Range(kAirHeight.x, kAirHeight.y));
    }
}

}  // namespace driftline
