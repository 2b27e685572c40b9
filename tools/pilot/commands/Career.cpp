#include <algorithm>

#include "engine/scene/Scenes.h"
#include "frontend/menu/MenusUIManager.h"
#include "engine/canvas/controls/Button.h"
#include "frontend/stages/StageCell.h"
#include "pilot/Commands.h"
#include "pilot/Hand.h"
#include "pilot/MenuSteps.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/heats/StageScore.h"
#include "run/hub/CareerProgress.h"
#include "run/hub/GameManager.h"
#include "run/letters/LetterLayout.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

constexpr float kSlackSeconds = 180;      ///< Beyond a stage's heats: results, wipeouts and new waves.
constexpr float kRunToWaterSeconds = 20;  ///< From the tap on a stage to its run.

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

StageCell* CellOf(const SurfSpotData& spot) {
    for (StageCell* cell : Scenes::FindComponents<StageCell>()) {
        if (cell->spotData && cell->spotData->spotName == spot.spotName) return cell;
    }
    return nullptr;
}

/// The go button of a stage in an open cell; other cells may still hold rows of the same name.
SceneObject& RowOf(const StageCell& cell, int stage) {
    const std::string name = fmt::format("StageRow{}", stage);
    for (Button* button : cell.GetComponentsInChildren<Button>()) {
        if (button->Object().name == name) return button->Object();
    }
    throw Stuck(fmt::format("{} shows no {}", cell.spotData->spotName, name));
}

/// On the stage list, as a player does: the spot's cell, then the stage's row, and the surfer runs to the water.
void ChooseStage(Pilot& pilot, Hand& hand, const StagePlace& place) {
    if (MenusUIManager::Instance()->CurrentPanel() != MenuPanel::STAGE_SELECT) hand.Tap("CareerButton");
    AwaitStageList(pilot);
    StageCell* cell = CellOf(*place.spot);
    if (!cell) throw Stuck(fmt::format("the stage list has no cell for {}", place.spot->spotName));
    if (!cell->IsOpen()) hand.Tap(cell->Object());
    pilot.RunUntil([&] { return CellOf(*place.spot) && CellOf(*place.spot)->IsOpen(); }, "the spot's cell to open");
    hand.Tap(RowOf(*CellOf(*place.spot), place.stage));
    pilot.RunFrames(2);
    // The board may be chosen on the way to the water.
    if (MenusUIManager::Instance()->CurrentPanel() == MenuPanel::BOARD_EDIT) hand.Tap("DoneButton");
    pilot.RunUntil([] { return GameplayManager::Instance() != nullptr; }, "the run scene", kRunToWaterSeconds);
}

/// Once every letter of a spot is found, its cell pays for them.
void ClaimLetters(Pilot& pilot, Hand& hand, const SurfSpotData& spot) {
    if (GameManager::Instance()->GetSpotState(spot.spotName)->GetKelvaneLettersProgress() != SpotState::kLettersFound) return;
    AwaitStageList(pilot);
    if (StageCell* cell = CellOf(spot); cell && cell->kelvaneCollectButton) hand.Tap(cell->kelvaneCollectButton->Object());
    pilot.RunSeconds(1);
}

/// Plays one career stage, from its choice on the menus to the menus again.
void PlayStage(Pilot& pilot, const StagePlace& place) {
    Hand hand(pilot);
    ChooseStage(pilot, hand, place);

    const double end = pilot.Seconds() + kHeatsPerStage * place.spot->heatTime + kSlackSeconds;
    while (Scenes::CurrentName() != "MenuScene") {
        if (SceneObject* next = Hand::FindWidget("Next"); next && Hand::TapPoint(*next)) {
            hand.Tap(*next);
        } else {
            pilot.RunFrames();
        }
        if (pilot.Seconds() > end) throw Stuck(fmt::format("{} stage {} did not end", place.spot->spotName, place.stage + 1));
    }
    ClaimLetters(pilot, hand, *place.spot);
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
    CreateSurfer(pilot);
    std::vector<AssetRef<SurfSpotData>> spots = SpotsInOrder();
    spots.resize(std::min<std::size_t>(spots.size(), options.spots));

    Rider rider(options.skill, pilot.Options().seed);
    pilot.beforeFrame = [&rider] { rider.Play(); };
    int rides = 0, maxStars = 0, stagesLocked = 0;
    DataNode::List unfinished;  // "Spot N" of each stage left with a star to earn or a letter to catch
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
            if (HasSomethingLeft(place)) unfinished.push_back({fmt::format("{} {}", spot->spotName, stage + 1)});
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
            {"stagesLocked", {static_cast<double>(stagesLocked)}},
            {"unfinished", {unfinished}}};
}

}  // namespace driftline
