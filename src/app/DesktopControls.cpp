#include "app/DesktopControls.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "run/hud/AerialUI.h"
#include "run/hud/IngameUIManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

enum Finger { kJump = 9000, kLeftHalf, kRightHalf, kTubeButton, kPause };

constexpr float kSlotReach = 0.16f;  ///< From the jump button, as a share of the screen.

std::optional<Vector2> CentreOf(const SceneObject* button) {
    const RectTransform* rect = button && button->IsActive() ? button->GetComponent<RectTransform>() : nullptr;
    return rect ? std::optional(rect->ScreenRect().Center()) : std::nullopt;
}

std::optional<Vector2> When(bool held, std::optional<Vector2> position) {
    return held ? position : std::nullopt;
}

Vector2 SlotDirection(const DesktopControls::KeyTest& isHeld) {
    if (isHeld("W")) return {0, 1};
    if (isHeld("S")) return {0, -1};
    return {isHeld("D") ? 1 : 0, 0};
}

}  // namespace

void DesktopControls::Update(const KeyTest& isHeld) {
    const IngameUIManager* hud = Scenes::FindComponent<IngameUIManager>();
    const Surfer* surfer = Scenes::FindComponent<Surfer>();
    if (!hud || !surfer) {
        while (!fingers_.empty()) Place(*fingers_.begin(), {});
        return;
    }
    const bool isInTube = surfer->surfMode == SurfMode::Pipe;
    Place(kLeftHalf, When(isInTube && isHeld("A"), Screen::Size() * Vector2(0.25f, 0.5f)));
    Place(kRightHalf, When(isInTube && isHeld("D"), Screen::Size() * Vector2(0.75f, 0.5f)));

    // The finger must come down on the button itself before it slides.
    std::optional<Vector2> jump = When(isHeld("Space"), CentreOf(&hud->aerialTricksUI->tricksInputCenter->Object()));
    if (jump && fingers_.contains(kJump)) *jump += SlotDirection(isHeld) * Screen::Size() * kSlotReach;
    Place(kJump, jump);

    Place(kTubeButton, When(isHeld("Return"), CentreOf(isInTube ? hud->tapToExitPipeButton : hud->tapToPipeButton)));
    Place(kPause, When(isHeld("Escape"), CentreOf(hud->Object().FindDescendant("PauseButton"))));
}

void DesktopControls::Place(int finger, std::optional<Vector2> position) {
    if (!position) {
        if (fingers_.erase(finger)) Input::ReleaseFinger(finger);
    } else if (fingers_.insert(finger).second) {
        Input::PressFinger(finger, *position);
    } else {
        Input::MoveFinger(finger, *position);
    }
}

}  // namespace driftline
