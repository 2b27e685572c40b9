/*
 * Runs the stage selection screen: it brings in the spot list, opens the hub's current spot and
 * keeps the globe, the spot card and the pointer in step. OnEnable picks the local or online list
 * and leads, after the character's fade, to StartScreen, whose sequence fills the list, fades it
 * in and opens the spot. SpotSelected fills the card and turns the globe, and the globe's
 * OnMapStopped then places the pointer. settled_ marks the end of the opening; from then on
 * OnLateFrame releases padlocks as well. OnDisable stops the sequences, so the next opening starts
 * afresh.
 */
#include "frontend/stages/StageSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/menu/MenusUIManager.h"
#include "frontend/stages/Globe.h"
#include "frontend/stages/StagesScrollView.h"
#include "run/hub/GameManager.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SpotsPresentation.h"
#include "services/network/NetworkManager.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

constexpr float kCharacterFade = 0.2f;
constexpr float kSkyDelay = 0.9f;
constexpr float kListFadeSeconds = 0.5f;
constexpr float kFocusDelay = 1, kFocusPadding = 0.3f;
constexpr float kUnlockDelay = 0.5f;
constexpr float kRanksPoll = 1;
constexpr float kGlobeFov = 30;  ///< Degrees the globe camera sees across the shorter side of its rectangle.

}  // namespace

REGISTER_COMPONENT(StageSelection, HandleOnMapStopped)

void StageSelection::OnCreate() {
    scrollView = Object().GetComponentInChildren<StagesScrollView>(true);
}

void StageSelection::OnEnable() {
    firstOpen = true;
    settled_ = false;
    scrollCanvas->alpha = 0;
    if (globeAnim) globeAnim->SetTrigger("IntoScene");
    const bool online = GameManager::Instance()->gameMode == GameMode::MULTIPLAYER;
    if (online) {
        NetworkManager* network = NetworkManager::Instance();
        if (network && !network->IsLeaderboardRanksReady()) network->UpdateAllLeaderboardRanks();
    }
    // Sets scrollView, which the ranks sequence and StartScreen's sequence both read, so it has to
    // come before them.
    UseList(online);
    if (online) StartSequence(WaitAndUpdateLeaderboardRanksCR());
    if (MenusUIManager* menus = UiManager()) {
        menus->FadeCharacter(MenusUIManager::FadeType::OUT, kCharacterFade, {this, &StageSelection::StartScreen});
    } else {
        StartScreen();
    }
    globe->OnMapStopped.Add(this, &StageSelection::HandleOnMapStopped);
}

void StageSelection::UseList(bool online) {
    if (onlineScroll) onlineScroll->Object().SetActive(online);
    if (localScroll) localScroll->Object().SetActive(!online);
    scrollView = online ? onlineScroll : localScroll;
}

void StageSelection::StartScreen() {
    // The character's fade ends, and calls this, even when the player has left the screen meanwhile.
    if (!Object().IsActive()) return;
    const MenusUIManager* menus = UiManager();
    Camera* camera = menus && menus->menuPresentation ? menus->menuPresentation->Cam() : nullptr;
    cameraAnim = camera ? camera->GetComponent<Animator>() : nullptr;
    StartSequence(DelayedScreenStartCR());
}

void StageSelection::OnDisable() {
    // GoToIdentity stops a turn under way without raising OnMapStopped, so the pointer isn't moved
    // as the screen closes.
    if (globe) globe->GoToIdentity();
    if (globeAnim) globeAnim->SetTrigger("OutScene");
    if (cameraAnim) cameraAnim->SetBool("LookToSky", false);
    if (tooltipAnim) tooltipAnim->SetTrigger("Idle");
    if (globe) globe->OnMapStopped.Remove(this, &StageSelection::HandleOnMapStopped);
    // Also ends the ranks poll, which has no time limit of its own.
    StopAllSequences();
}

Sequence StageSelection::DelayedScreenStartCR() {
    if (cameraAnim) cameraAnim->SetBool("LookToSky", true);
    co_await Wait::Seconds(kSkyDelay);

    spots_ = GameManager::Instance()->spotsData->GetAllSpots();
    // Stable, so spots that SurfSpotOrder ranks equal keep the order in which they came.
    std::stable_sort(spots_.begin(), spots_.end(), SurfSpotOrder());
    // With cells already in the container, new data is written into them instead of setting up the
    // list again.
    if (scrollView->cellContainer->Object().ChildCount() > 2) {
        scrollView->UpdateDataForLiveCells();
    } else {
        Log::Info("Time when setting Data: {}", Time::RealNow());
        const SequenceHandle setup = scrollView->SetData(spots_);
        while (setup.IsRunning()) co_await Wait::Frame();
    }
    const SequenceHandle fade = StartSequence(FadeInListCR());
    while (fade.IsRunning()) co_await Wait::Frame();
    // OnEnable sets firstOpen, so the spot is opened once per showing of the screen.
    if (!std::exchange(firstOpen, false)) co_return;
    const SequenceHandle open = StartSequence(OpenSelectedSpotCR());
    while (open.IsRunning()) co_await Wait::Frame();
}

Sequence StageSelection::FadeInListCR() {
    Log::Info("Time when starting the alpha: {}", Time::RealNow());
    // With frames of 0.2 s alpha goes 0, 0.4, 0.8; the loop ends short of 1, and the line after it
    // sets the full value.
    for (float elapsed = 0; elapsed < kListFadeSeconds; elapsed += Time::Delta()) {
        scrollCanvas->alpha = elapsed / kListFadeSeconds;
        Log::Trace("Time canvas alpha: {} | time: {} | rate: {}", scrollCanvas->alpha, Time::RealNow(),
                   Time::Delta() > 0 ? 1 / Time::Delta() : 0);
        co_await Wait::Frame();
    }
    scrollCanvas->alpha = 1;
}

Sequence StageSelection::OpenSelectedSpotCR() {
    const AssetRef<SurfSpotData> selected = GameManager::Instance()->GetSurfSpotData();
    const auto found = std::find(spots_.begin(), spots_.end(), selected);
    const int position = found == spots_.end() ? 0 : static_cast<int>(found - spots_.begin());
    const SurfSpotData* spot = scrollView->SpotAt(position);
    if (!spot) {
        // Set before each early return as well: OnLateFrame releases no padlock until it is true.
        settled_ = true;
        co_return;
    }
    // A spot far down the list has no cell yet: bring its row into the bound window first.
    if (!scrollView->GetCellForDataIndex(spot->spotIndex)) {
        const float row = scrollView->cellSize.y * static_cast<float>(spot->spotIndex);
        // With rows of 200, index 9 asks for 1800; content of 2400 in a viewport of 1000 limits
        // that to 1400. The inner max keeps the upper bound from going below 0, which std::clamp
        // doesn't allow, when the content is shorter than the viewport.
        scrollView->content->anchoredPosition.y = std::clamp(
            row, 0.0f, std::max(0.0f, scrollView->content->Size().y - scrollView->vp->Size().y));
        co_await Wait::Frame();
        co_await Wait::Frame();
    }
    const SequenceHandle focus = scrollView->FocusCell(spot->spotIndex, kFocusDelay, kFocusPadding, "");
    while (focus.IsRunning()) co_await Wait::Frame();
    // A lesson leaves the list as it is, but what the last run opened still loses its padlock.
    if (TutorialManager::isTutorialActive()) {
        settled_ = true;
        co_return;
    }
    // Fetched only now, since the scrolling may have given the cell to another spot.
    StageCell* cell = scrollView->GetCellForDataIndex(spot->spotIndex);
    if (!cell) {
        settled_ = true;
        co_return;
    }
    scrollView->HandleOnCellStatusChanged(cell, true);
    // Longer than the 0.15 s a cell takes to change height, so the locks are released in an open
    // cell.
    co_await Wait::RealSeconds(kUnlockDelay);
    scrollView->ShowUnlockForCells();
    settled_ = true;
}

Sequence StageSelection::WaitAndUpdateLeaderboardRanksCR() {
    while (true) {
        const NetworkManager* network = NetworkManager::Instance();
        // Cells bound before the ranks arrived need binding again, so both the ranks and some
        // cells must be there.
        if (network && network->IsLeaderboardRanksReady() && scrollView->cellContainer->Object().ChildCount() >= 2) {
            scrollView->UpdateDataForLiveCells();
            co_return;
        }
        co_await Wait::RealSeconds(kRanksPoll);
    }
}

void StageSelection::SpotSelected(const SurfSpotData& spotData) {
    if (tooltipAnim) tooltipAnim->SetTrigger("In");
    tooltipImage->sprite = spotData.uiBackground;
    tooltipImage->Object().SetActive(static_cast<bool>(spotData.uiBackground));
    spotNameLabel->text = spotData.spotName;
    spotCountryLabel->text = spotData.contry;
    flagImage->sprite = spotData.countryFlag;
    waveTypesLabel->text = "Wave type: " + spotData.waveTypesString;
    // Leads to HandleOnMapStopped when the turn ends, or at once while the globe is hidden; a spot
    // the globe has no entry for leaves the pointer where it was.
    globe->GoToSpot(SurfSportToEnum(spotData.spotName));
}

void StageSelection::HandleOnMapStopped() {
    if (!globeCamera || !pointer || Screen::Width() <= 0) return;
    const Vector3 screen = globeCamera->WorldToScreenPoint(globe->GetSpotWorldPosition());
    // The pointer's track spans the screen's width.
    const SceneObject* track = pointer->Object().Parent();
    const auto* trackRectangle = track ? track->GetComponent<RectTransform>() : nullptr;
    if (!trackRectangle) return;
    // A marker at 540 on a screen of 1080 is halfway, so on a track 800 wide the pointer goes to
    // 400.
    pointer->anchoredPosition.x = screen.x / static_cast<float>(Screen::Width()) * trackRectangle->Size().x;
    Log::Info("ON MAP STOPPED POINTER");
}

void StageSelection::OnLateFrame() {
    FitGlobeCamera();
    FadePointerWithTooltip();
    // A spot that the last run opened below the fold would otherwise keep its padlock over open stages.
    if (settled_) scrollView->ShowUnlockForCells();
}

// The pointer is the spot card's, drawn outside it so as not to be clipped, and shows only with it.
void StageSelection::FadePointerWithTooltip() {
    const auto* card = tooltipAnim ? tooltipAnim->GetComponent<CanvasGroup>() : nullptr;
    if (Image* caret = pointer && card ? pointer->GetComponent<Image>() : nullptr) caret->color.a = card->alpha;
}

void StageSelection::FitGlobeCamera() {
    if (!globeCamera || !globeArea || Screen::Width() <= 0 || Screen::Height() <= 0) return;
    const Rect area = globeArea->ScreenRect();
    globeCamera->rect = {area.x / Screen::Width(), area.y / Screen::Height(), area.width / Screen::Width(),
                         area.height / Screen::Height()};
    // The field of view is vertical: widen it for a rectangle taller than it is wide, so the globe always fits.
    const float aspect = area.height > 0 ? area.width / area.height : 1;
    const float halfTan = std::tan(glm::radians(kGlobeFov / 2));
    // For an area of 540 by 1080 the aspect is 0.5: tan 15° = 0.268 becomes 0.536, and the
    // vertical field about 56.4 degrees, which leaves 30 across the width. Dividing the angle
    // itself would miss, as the visible extent grows with the tangent.
    globeCamera->fieldOfView = glm::degrees(2 * std::atan(aspect < 1 ? halfTan / aspect : halfTan));
}

}  // namespace driftline
