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

/// Letters draw from a stream of their own, seeded from the game's without moving it on, so that a seeded ride takes the
/// same course whether letters float over it or not (they don't in multiplayer).
RandomStream LetterStream() {
    RandomStream shared = Random::Stream();
    return RandomStream(shared.Next() ^ 0x6c6574746572ull);
}

Vector2 LetterRange(const WaveAnimation& shape) {
    return shape.enableLimitT ? shape.limitsT : Vector2(shape.sweetSpotStart, shape.sweetSpotEnd);
}

}  // namespace

void GameplayManager::LayoutKelvaneLetters(const WaveAnimation* shape) {
    for (const Ref<KelvaneQuestLetter>& letter : questLetters) {
        if (letter) Destroy(&letter->Object());
    }
    questLetters.clear();

    GameManager& hub = *GameManager::Instance();
    const AssetRef<SurfSpotData> spot = hub.GetSurfSpotData({});
    SpotState* progress = spot ? hub.GetSpotState(spot->spotName) : nullptr;
    if (!progress || !shape || spot->levels.empty()) return;
    const Vector2 range = LetterRange(*shape);
    RandomStream random = LetterStream();
    for (const int index : LettersOfStage(hub.currentSpotStage, static_cast<int>(spot->levels.size()))) {
        if (index >= static_cast<int>(kelvaneQuestTemplates.size()) || !kelvaneQuestTemplates[index]) continue;
        SceneObject& object = Instantiate(*kelvaneQuestTemplates[index]);
        KelvaneQuestLetter* letter = object.GetComponent<KelvaneQuestLetter>();
        if (!letter) continue;
        questLetters.emplace_back(letter);
        letter->SetupLetter(progress->kelvaneQuest.at(index), random.Range(range.x, range.y),
                            random.Range(kAirHeight.x, kAirHeight.y));
    }
}

}  // namespace driftline
