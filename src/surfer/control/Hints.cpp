/*
 * Keeps the on-screen aids in step with the ride: OnFrame refreshes the trick display and asks for
 * the swivel hint, while TapHint and LaneHint place markers on request. It reads the state that
 * the simulation steps leave behind and doesn't steer.
 */
#include "surfer/control/SurfControllerNew.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "framework/math/QKMath.h"
#include "surfer/body/Surfer.h"
#include "surfer/host/SurferHud.h"
#include "surfer/host/TimingCircle.h"

namespace driftline {
namespace {

constexpr float kLazySwivel = 50;  ///< Degrees turned in a second and a half.
constexpr float kLaneHintReach = 5;

void PopAt(RectTransform& marker, Vector2 position) {
    marker.anchoredPosition = position;
    if (Animator* animator = marker.GetComponent<Animator>()) animator->SetTrigger("Pop");
}

}  // namespace

void SurfControllerNew::OnFrame() {
    if (!surfer->HasWave()) return;
    tricksUI->SetSurferDistance(surfer->GetDistanceToCrest());
    tricksUI->Object().SetActive(surfer->surfMode != SurfMode::Pipe);
    if (arrowPivot) arrowPivot->SetActive(false);

    const bool isTrickArmed = goToAerialPressed && surfer->aerialType != AerialType::Aerial;
    // The arrows stay up from the arming of a trick until its move is graded or cancelled.
    if (!isTrickArmed && move.currentScoreMove != ScoreMoveType::AERIAL_TRICK) timingArrows->SetToOff();

    const bool isFallingBehind = surfer->surfMode == SurfMode::Surfing && speed.sweetZone == SweetSpotZone::BEFORE;
    if (isFallingBehind && SwivelAmplitudeHistory() < kLazySwivel) inGameUIManager->swivelHintEnable = true;
}

void SurfControllerNew::TapHint(Vector2 uiPos) {
    PopAt(*tapHint, uiPos);
}

void SurfControllerNew::LaneHint(Vector2 uiPos, Vector3 worldPos) {
    // Projecting two points along the wave gives its direction on the screen, so the marker's tilt
    // follows the camera.
    const Vector2 along =
        mainCamera->WorldToScreenPoint(worldPos + kForward * kLaneHintReach) - mainCamera->WorldToScreenPoint(worldPos);
    laneHint->Object().SetLocalEulerAngles({0, 0, QKMath::AngleFromVector2(along)});
    PopAt(*laneHint, uiPos);
}

void SurfControllerNew::DrawGizmos() {
    const Vector3 from = surfer->Pivot().Position() + kUp * 2.0f;
    Gizmos::SetColor({0, 1, 0, 1});
    // The length follows the speed, so the line points backwards when waveTSpeed is negative.
    Gizmos::DrawLine(from, from + Heading() * waveTSpeed * 300.0f);
}

}  // namespace driftline
