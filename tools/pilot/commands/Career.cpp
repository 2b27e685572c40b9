#include <algorithm>

#include "engine/scene/Scenes.h"
#include "pilot/Commands.h"
#include "pilot/Hand.h"
#include "pilot/MenuSteps.h"
#include "pilot/rider/Rider.h"
#include "run/heats/StageScore.h"
#include "run/hub/CareerProgress.h"
#include "run/hub/GameManager.h"
#include "run/letters/LetterLayout.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

constexpr float kSlackSeconds = 180;  ///< Beyond a stage's heats: results, wipeouts and new waves.

struct StagePlace {
    AssetRef<SurfSpotData> spot;
    int stage = 0;
};

std::vector<AssetRef<SurfSpotData>> SpotsInOrder() {
    std::vector<AssetRef<SurfSpotData>> spots = GameManager::Instance()->spotsData->GetAllSpots();
    std::ranges::sort(spots, SurfSpotOrder{});
    return spots;
}

bool IsPlayable(const LevelInfo& stage) {
    return GameManager::Instance()->PlayerStars() >= stage.starsToUnlockLevel;
}

/// Whether the stage still has a star to earn or one of its letters to catch.
bool HasSomethingLeft(const StagePlace& place) {
    SpotState& spot = *GameManager::Instance()->GetSpotState(place.spot->spotName);
    if (std::ranges::count(spot.levelStates.at(place.stage).levelStars, true) < kStarsPerStage) return true;
    const std::vector<int> letters = LettersOfStage(place.stage, static_cast<int>(place.spot->levels.size()));
    return std::ranges::any_of(letters, [&](int letter) { return !spot.kelvaneQuest.at(letter); });
}

/// Plays one career stage, from its choice on the menus to the menus again.
void PlayStage(Pilot& pilot, const StagePlace& place) {
    GameManager& hub = *GameManager::Instance();
    // PLUG(stages): chosen as a player would, on the globe and in the stage list, once they are in the menus.
    hub.SetSelectedSpot(place.spot->spotName);
    hub.currentSpotStage = place.stage;
    hub.gameMode = GameMode::CAREER;
    pilot.LoadScene("GameplayScene");

    const double end = pilot.Seconds() + kHeatsPerStage * place.spot->heatTime + kSlackSeconds;
    Hand hand(pilot);
    while (Scenes::CurrentName() != "MenuScene") {
        if (SceneObject* next = Hand::FindWidget("Next"); next && Hand::TapPoint(*next)) {
            hand.Tap(*next);
        } else {
            pilot.RunFrames();
        }
        if (pilot.Seconds() > end) throw Stuck(fmt::format("{} stage {} did not end", place.spot->spotName, place.stage + 1));
    }
}

int CountLetters() {
    int found = 0;
    for (const AssetRef<SurfSpotData>& spot : SpotsInOrder()) {
        found += static_cast<int>(std::ranges::count(GameManager::Instance()->GetSpotState(spot->spotName)->kelvaneQuest, true));
    }
    return found;
}

}  // namespace

Report PlayCareer(Pilot& pilot, const CareerOptions& options) {
    BootToMenus(pilot);
    std::vector<AssetRef<SurfSpotData>> spots = SpotsInOrder();
    spots.resize(std::min<std::size_t>(spots.size(), options.spots));

    Rider rider(options.skill, pilot.Options().seed);
    pilot.beforeFrame = [&rider] { rider.Play(); };
    int rides = 0, maxStars = 0, stagesLocked = 0;
    for (const AssetRef<SurfSpotData>& spot : spots) {
        for (int stage = 0; stage < static_cast<int>(spot->levels.size()); ++stage) {
            const StagePlace place{spot, stage};
            maxStars += kStarsPerStage;
            if (!IsPlayable(spot->levels[stage])) {
                ++stagesLocked;
                continue;
            }
            for (int attempt = 0; attempt < options.attempts && HasSomethingLeft(place); ++attempt, ++rides) {
                PlayStage(pilot, place);
            }
        }
    }
    pilot.beforeFrame = {};

    GameManager& hub = *GameManager::Instance();
    const auto spotsOpen = std::ranges::count_if(SpotsInOrder(), [](const AssetRef<SurfSpotData>& spot) {
        return !spot->levels.empty() && IsPlayable(spot->levels.front());
    });
    return {{"stars", {static_cast<double>(hub.PlayerStars())}},
            {"maxStars", {static_cast<double>(maxStars)}},
            {"spotsOpen", {static_cast<double>(spotsOpen)}},
            {"lettersFound", {static_cast<double>(CountLetters())}},
            {"coins", {static_cast<double>(GameManager::GetCoins())}},
            {"rides", {static_cast<double>(rides)}},
            {"stagesLocked", {static_cast<double>(stagesLocked)}}};
}

}  // namespace driftline
