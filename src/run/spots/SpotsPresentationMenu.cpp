/*
 * Drives the surfer in the menu scene. Entering the menu picks a spot the first time, shows or
 * fades out the character depending on the login state, and after a random delay starts an endless
 * loop of warm-up moves. SurferRunToWater releases the menu camera from the player's control and
 * starts a sequence that moves the avatar to the spot's waypoint and calls back. runToWaterCR_
 * marks that sequence as under way, which is how a second request is recognised.
 */
#include "engine/canvas/RawImage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/customization/CustomizationPanel.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SpotsPresentation.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr float kFaderSeconds = 1;
// Both ranges are in seconds, with x the shortest and y the longest wait.
constexpr Vector2 kFirstWarmUpDelay{10, 23};
constexpr Vector2 kWarmUpPause{15, 25};
constexpr int kWarmUpMoves = 4;
constexpr float kVisibleAlpha = 0.9f;

constexpr float kRunSpeed = 2.5f;  // units per second, at a spot's velocity of 1
constexpr float kRunYaw = 90;      // the clip runs along the avatar's -x
constexpr float kArrivalDistance = 0.25f;
constexpr float kReturnDelay = 1;

/// The open spot that takes the most stars; the later one of equals.
void SelectFurthestOpenSpot(GameManager& hub) {
    const std::vector<AssetRef<SurfSpotData>> spots = hub.spotsData->GetAllSpots();
    const int stars = hub.PlayerStars();
    std::size_t best = 0;
    int bestNeeds = 0;
    // A spot's first stage decides whether it is open. With 10 stars and spots needing 0, 5, 5 and
    // 20, best moves to 0, 1 and then 2, and the last is skipped. If none is open, best stays 0
    // and the first spot is taken; an empty list makes at() throw below.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const int needs = spots[i]->levels.at(0).starsToUnlockLevel;
        if (stars < needs) continue;
        Log::Info("Evaluating spot: {} | stars: {}", spots[i]->spotName, needs);
        if (needs < bestNeeds) continue;
        Log::Info("Setting index: {}", i);
        best = i;
        bestNeeds = needs;
    }
    Log::Info("Setting surf spot");
    hub.SetSelectedSpot(spots.at(best)->spotName);
    Log::Info("surf spot: {}", hub.SelectedSpot());
}

}  // namespace

void SpotsPresentation::EnterMenu() {
    GameManager& hub = *GameManager::Instance();
    // The exchange clears the flag as it reads it, so later visits to the menu keep whatever spot
    // is selected by then.
    if (std::exchange(hub.isFirstTimeMenuScene, false)) SelectFurthestOpenSpot(hub);

    MenusUIManager* menus = MenusUIManager::Instance();
    const NetworkManager* network = NetworkManager::Instance();
    // Offline play goes on as well: a covered menu would have no way out.
    if (network && (network->IsLogged() || NetworkManager::IsPlayingOffline())) {
        if (CharacterVisuals* surfer = hub.GetSurfer()) surfer->BuildChar(false);
        if (menus) {
            menus->FadeFader(MenusUIManager::FadeType::OUT, kFaderSeconds);
            menus->BackBtnPressed();
        }
    } else if (menus) {
        menus->FadeCharacter(MenusUIManager::FadeType::OUT, 0);
    }
    CallAfter(Random::Range(kFirstWarmUpDelay.x, kFirstWarmUpDelay.y), [this] { ScheduleSurferWarmupMove(); });
}

// Each call starts a loop of its own that has no exit, so a second call would leave two running
// side by side.
void SpotsPresentation::ScheduleSurferWarmupMove() {
    StartSequence(WarmUpCR());
}

Sequence SpotsPresentation::WarmUpCR() {
    while (true) {
        const MenusUIManager* menus = MenusUIManager::Instance();
        CharacterVisuals* surfer = GameManager::Instance()->GetSurfer();
        // While the character's canvas is at or below the visible alpha, the move is skipped
        // rather than postponed; the loop just pauses and looks again.
        if (surfer && menus && menus->characterCanvas && menus->characterCanvas->color.a > kVisibleAlpha) {
            // The prefix already holds the zero, so a draw of 3 gives WarmUp03. The scheme works
            // for single digits only.
            surfer->CurrentAnimator()->SetTrigger("WarmUp0" + std::to_string(Random::Range(1, kWarmUpMoves + 1)));
        }
        const float pause = Random::Range(kWarmUpPause.x, kWarmUpPause.y);
        co_await Wait::Seconds(pause);
    }
}

void SpotsPresentation::SurferRunToWater(Callback<void()> callback) {
    // The callback of a dropped request is never called, so a caller can't count on hearing back
    // from it.
    if (runToWaterCR_) return;
    const MenusUIManager* menus = MenusUIManager::Instance();
    if (menus && menus->customizePanel && menus->customizePanel->playerCamera) {
        menus->customizePanel->playerCamera->FocusCameraZone(PlayerMenuCamera::FocusZone::NONE);
        menus->customizePanel->playerCamera->canControlPlayer = false;
    }
    runToWaterCR_ = StartSequence(SurferRunToWaterCR(std::move(callback)));
}

Sequence SpotsPresentation::SurferRunToWaterCR(Callback<void()> callback) {
    // The sequence holds its own references across its waits, since InstantiateSurfSpot can
    // replace spotData in the meantime.
    const AssetRef<SurfSpotData> spot = spotData;
    const Ref<CharacterVisuals> surfer = GameManager::Instance()->GetSurfer();
    if (!spot || !surfer) {
        // With nobody to run or nowhere to go, the caller is still told at once and isn't left
        // waiting.
        callback();
        co_return;
    }
    surfer->CurrentAnimator()->SetTrigger("RunToWater");
    surfer->CurrentAnimator()->speed = spot->animatorVelocity;
    co_await Wait::Seconds(spot->delay);

    const Ref<Animator> cameraAnim = Cam() ? cam_->GetComponent<Animator>() : nullptr;
    // The spot's name doubles as the trigger name in the camera's animator, so the two have to be
    // renamed together.
    if (cameraAnim) cameraAnim->SetTrigger(spot->spotName);
    const Ref<SceneObject> runner = surfer->Object();
    // The waypoint serves as a direction here, which is right for a runner starting at the origin,
    // where the end of the run also puts it back.
    runner->SetEulerAngles(ToEuler(LookRotation(spot->waypoint, kUp)) + Vector3(0, kRunYaw, 0));
    while (glm::distance(runner->Position(), spot->waypoint) > kArrivalDistance) {
        // At velocity 2 and a frame of 0.02 s the stride is 0.02 * 2.5 * 2 = 0.1 units. Velocity
        // must be above 0, or a runner outside the arrival distance never gets there and the
        // callback never comes.
        const float stride = Time::Delta() * kRunSpeed * spot->velocity;
        runner->SetPosition(MoveTowards(runner->Position(), spot->waypoint, stride));
        co_await Wait::Frame();
    }
    callback();
    co_await Wait::Seconds(kReturnDelay);

    // The runner's return and the camera's Idle go together, a second after the callback; without
    // a camera animator the runner stays where it arrived.
    if (cameraAnim) {
        runner->SetPosition(Vector3(0));
        runner->SetEulerAngles(Vector3(0));
        cameraAnim->SetTrigger("Idle");
    }
    // Lets the next request through. Until this point, even after the callback, a new one is
    // dropped.
    runToWaterCR_ = {};
}

}  // namespace driftline
