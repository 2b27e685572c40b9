/*
 * Places and updates the HUD parts that belong to the ride itself: the pipe buttons, the grab
 * joystick, the multiplier and the short texts beside the surfer. A text shown with goToChain also
 * starts a sequence that flies it to the chain display. That sequence and SetMultiplier share
 * canUpdateMultiplier_: the flight clears it and its end sets it, and the next SetMultiplier call
 * with a value above 1 uses it up to refresh the number. SetMultiplier therefore has to be called
 * again after a landing for the new value to show.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/math/QKMath.h"
#include "framework/ui/AnimatedGradientLabel.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/AerialUI.h"
#include "run/hud/IngameUIManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/camera/SurfCamera2.h"

namespace driftline {
namespace {

// Outlasts the chain flight, which is over after 0.3 + 0.45 = 0.75 seconds, so a chain text
// normally reaches its goal before this limit removes it.
constexpr float kWorldTextSeconds = 1.5f;
constexpr std::string_view kSmallX = "<size=80%><voffset=0.15em>x</voffset></size>";
constexpr float kChainFlightDelay = 0.3f;
constexpr float kChainFlightSeconds = 0.45f;
constexpr float kChainStartAngle = -45, kChainEndAngle = 180, kChainTangent = 250;

/// A chain step and a repeat penalty come with the same move, and both are placed at the surfer: a text that would
/// cover one still shown goes down below it, so that each reads.
Vector2 ClearOfShownTexts(const SceneObject& container, const RectTransform& text, Vector2 position) {
    // The new text's size stands for both texts in the overlap test. With a height of 40, a text
    // wanted at y 110 over one shown at 100 goes to 60, where the two just touch.
    const Vector2 size = text.sizeDelta;
    // A drop can land on a text that this pass has already gone by, so the scan repeats until a
    // whole pass moves nothing.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& other : container.Children()) {
            const auto* shown = other.get() == &text.Object() ? nullptr : other->GetComponent<RectTransform>();
            if (!shown) continue;
            const Vector2 gap = glm::abs(shown->anchoredPosition - position);
            if (gap.x >= size.x || gap.y >= size.y) continue;
            position.y = shown->anchoredPosition.y - size.y;
            moved = true;
        }
    }
    return position;
}

bool ShowButton(SceneObject* button, bool show, std::string_view shownEvent) {
    if (!button) return false;
    // Tested before the state changes, so repeated calls with show set report the event once for
    // each appearance. The return value tells whether there is a button, not whether it shows.
    if (show && !button->IsActiveSelf()) AnalyticsManager::RegisterEvent(shownEvent);
    button->SetActive(show);
    return true;
}

}  // namespace

bool IngameUIManager::EnableTapToPipe(bool enable) {
    return ShowButton(tapToPipeButton, enable, "ReadyPipe");
}

bool IngameUIManager::EnableTapToExitPipe(bool enable) {
    return ShowButton(tapToExitPipeButton, enable, "ReadyExitPipe");
}

void IngameUIManager::SetGrabUI(bool enable, Vector2 position) {
    aerialPivot->anchoredPosition = position;
    // A request sticks: a later call with false moves the pivot but leaves an earlier true in
    // place.
    grabUIEnable |= enable;
}

void IngameUIManager::UpdateGrabUI(GrabMode grabMode, float rotationDir) {
    grabUIAnimator->SetInteger("Grab", static_cast<int>(grabMode));
    grabUIAnimator->SetFloat("Rotation", rotationDir);
}

void IngameUIManager::UpdateGrabUIJoy(Vector2 position) {
    aerialJoy->anchoredPosition = position;
    // The tail spans from the pivot to the stick: a stick at (30, 40) makes it 50 long.
    aerialTail->sizeDelta.x = glm::length(position);
    aerialTail->Object().SetLocalEulerAngles({0, 0, QKMath::AngleFromVector2(position)});
}

bool IngameUIManager::IsGrabUIEnabled() const {
    return aerialPivot->Object().IsActive();
}

Vector2 IngameUIManager::AerialPivotPosition() const {
    return aerialPivot->anchoredPosition;
}

// The value shown changes only once a chain text has flown into the multiplier.
void IngameUIManager::SetMultiplier(float multiplier, float percentElapsed) {
    // Leaving before the flag is used up keeps a landing that happens while the display is hidden,
    // to be shown on a later call.
    if (!multiplierAnimator->Object().IsActive()) return;
    const bool isChain = multiplier > 1;
    multiplierAnimator->SetBool("Active", isChain);
    AnimatedGradientLabel* pulse = multiplierText->GetComponent<AnimatedGradientLabel>();
    // The fall back to 1 doesn't wait for a flight, and it leaves the flag as it is.
    if (!isChain) {
        if (pulse) pulse->StopAnimation();
        multiplierText->text = fmt::format("{}1", kSmallX);
    } else if (std::exchange(canUpdateMultiplier_, false)) {
        // The flag is taken by the test above, so pulse and pop start once per landing, while the
        // fill below moves on every call.
        if (pulse) pulse->Animate();
        multiplierAnimator->SetTrigger("Pop");
        multiplierText->text = fmt::format("{}{}", kSmallX, multiplier);
    }
    multiplierFill->Object().SetActive(isChain);
    multiplierFill->fillAmount = 1 - percentElapsed;
}

void IngameUIManager::ShowTextNearSurfer(std::string_view text, bool goToChain) {
    const Camera& camera = *SurfCamera2::Instance()->GetComponent<Camera>();
    const GameplayManager& run = *GameplayManager::Instance();
    Vector2 viewport(camera.WorldToViewportPoint(run.surfer->Position()));
    // On a left the picture is mirrored, and the text must follow the surfer that is shown.
    if (run.surfToLeft) viewport.x = 1 - viewport.x;
    // The text is already among the container's children when its place is sought, which is why
    // ClearOfShownTexts has to skip it.
    SceneObject& object = Instantiate(*worldTextTemplate, worldTextContainer);
    RectTransform* rectangle = object.GetComponent<RectTransform>();
    rectangle->anchoredPosition =
        ClearOfShownTexts(*worldTextContainer, *rectangle, viewport * aerialTricksUI->ReferenceResolution());
    object.GetComponentInChildren<TextLabel>()->text = text;
    Destroy(object, kWorldTextSeconds);
    if (goToChain) StartSequence(GoToChainCR(rectangle));
}

Sequence IngameUIManager::GoToChainCR(Ref<RectTransform> text) {
    const Vector2 start = text->anchoredPosition;
    // Adding the distance between the two centres on the canvas to the text's own position gives a
    // goal in the text's coordinates, whatever the anchors of the two are.
    const Vector2 end = text->anchoredPosition + chainPos->CanvasRect().Center() - text->CanvasRect().Center();
    canUpdateMultiplier_ = false;
    co_await Wait::Seconds(kChainFlightDelay);
    // The text can be destroyed between frames, so it is tested before each step and again before
    // it is removed.
    for (float elapsed = 0; text && elapsed < kChainFlightSeconds; elapsed += Time::Delta()) {
        text->anchoredPosition = QKMath::GetPointInHermiteSpline(
            start, end, kChainStartAngle, kChainEndAngle, kChainTangent, kChainTangent, elapsed / kChainFlightSeconds);
        co_await Wait::Frame();
    }
    if (text) Destroy(text->Object());
    // Set even if the text went early, or the multiplier would keep its old number.
    canUpdateMultiplier_ = true;
}

}  // namespace driftline
