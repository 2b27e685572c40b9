#include "app/DesktopControls.h"

#include <array>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "run/hud/AerialUI.h"
#include "run/hud/IngameUIManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

enum Finger { kJump = 9000, kLeftHalf, kRightHalf, kTubeButton, kPause, kBack };

/// The menus' back buttons and the buttons that close a panel over them. Whichever can be tapped is the one on top.
constexpr std::array<std::string_view, 6> kBackButtons{"CreditsClose", "PromptLater", "AccountBack",
                                                       "OptionsBack",  "ShopBack",    "BackButton"};

constexpr float kSlotReach = 0.16f;  ///< From the jump button, as a share of the screen.

std::optional<Vector2> CentreOf(const SceneObject* button) {
    const RectTransform* rect = button && button->IsActive() ? button->GetComponent<RectTransform>() : nullptr;
    return rect ? std::optional(rect->ScreenRect().Center()) : std::nullopt;
}

std::optional<Vector2> When(bool held, std::optional<Vector2> position) {
    return held ? position : std::nullopt;
}

std::optional<Vector2> TapPointNamed(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->name == name) {
            if (std::optional<Vector2> point = EventSystem::FindTapPoint(*child)) return point;
        }
        if (std::optional<Vector2> point = TapPointNamed(*child, name)) return point;
    }
    return std::nullopt;
}

std::optional<Vector2> BackButtonPoint() {
    for (const std::string_view name : kBackButtons) {
        if (std::optional<Vector2> point = TapPointNamed(Scenes::Root(), name)) return point;
    }
    return std::nullopt;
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
        for (const int finger : std::set<int>(fingers_)) {
            if (finger != kBack) Place(finger, {});
        }
        // Where the back button stands is found once, as the key goes down; the finger then stays there.
        if (!isHeld("Escape")) return Place(kBack, {});
        if (!fingers_.contains(kBack)) {
            if (std::optional<Vector2> point = BackButtonPoint()) Place(kBack, point);
        }
        return;
    }
    Place(kBack, {});
    const bool isInTube = surfer->surfMode == SurfMode::Pipe;
    Place(kLeftHalf, When(isInTube && isHeld("A"), Screen::Size() * Vector2(0.25f, 0.5f)));
    Place(kRightHalf, When(isInTube && isHeld("D"), Screen::Size() * Vector2(0.75f, 0.5f)));

    // The finger must come down on the button itself before it slides.
    std::optional<Vector2> jump = When(isHeld("Space"), CentreOf(&hud->aerialTricksUI->tricksInputCenter->Object()));
    if (jump && fingers_.contains(kJump)) *jump += SlotDirection(isHeld) * Screen::Size() * kSlotReach;
    Place(kJump, jump);

    Place(kTubeButton, When(isHeld("Return"), CentreOf(isInTube ? hud->tapToExitPipeButton : hud->tapToPipeButton)));
    // While paused the panel covers the pause button, and Escape resumes.
    if (!isHeld("Escape")) return Place(kPause, {});
    if (!fingers_.contains(kPause)) {
        std::optional<Vector2> point = TapPointNamed(hud->Object(), "PauseButton");
        Place(kPause, point ? point : TapPointNamed(hud->Object(), "Resume"));
    }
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
