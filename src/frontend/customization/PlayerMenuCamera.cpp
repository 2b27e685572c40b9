/*
 * Keeps the menus' surfer in a render texture shaped like the screen, and moves camera and model
 * towards the zone in focus. FocusCameraZone and ResetPlayer merely set targets and flags; OnFrame
 * does the moving, a step a frame, so a change of zone plays out over several frames. A finger
 * sets a turning force that Spin applies and lets fade, while Settle brings the camera to its
 * offset and the model back to its place. A separate sequence watches the screen's shape and swaps
 * the texture when its width no longer fits.
 */
#include "frontend/customization/PlayerMenuCamera.h"

#include "engine/canvas/RawImage.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/input/InputHelper.h"
#include "framework/screen/QKCamerasManager.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/menu/MenusUIManager.h"

namespace driftline {
namespace {

constexpr float kFitPictureDelay = 1;
constexpr int kDepthBits = 24;
constexpr float kSpinDecay = 0.95f;
constexpr float kSlowestSpin = 1;
constexpr float kMoveStep = 0.1f;  // Units a frame.
constexpr float kTurnStep = 10;    // Degrees a frame.
// Compared with a squared distance, so the camera counts as arrived within about 0.03 units.
constexpr float kArrivedSquared = 0.001f;
constexpr float kFacingYaw = 0.01f;

/// Width over height, from the screen manager when the scene has one.
float ScreenAspect() {
    QKCamerasManager* screen = QKCamerasManager::Instance();
    if (!screen) return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The sizes are worked out afresh before they are read, so that a resized window is noticed.
    screen->CalculateScreenSizes();
    return screen->screenWidth / screen->screenHeight;
}

}  // namespace

void PlayerMenuCamera::OnStart() {
    ShowPicture(renderTexture);
    StartSequence(FitPictureCR());
}

void PlayerMenuCamera::ShowPicture(AssetRef<RenderTexture> picture) {
    Camera& camera = *GetComponent<Camera>();
    // The comparison keeps OnStart, which passes in the texture already held, from releasing the
    // picture it is about to show.
    if (camera.targetTexture && camera.targetTexture != picture) camera.targetTexture->Release();
    camera.targetTexture = renderTexture = picture;
    if (MenusUIManager* menus = MenusUIManager::Instance()) menus->characterCanvas->texture = picture;
}

Sequence PlayerMenuCamera::FitPictureCR() {
    co_await Wait::RealSeconds(kFitPictureDelay);
    // It goes on watching, because a window can change its shape at any time.
    while (renderTexture) {
        // The height stays and the width follows the aspect: with a default height of 540, a 16:9
        // screen gives 960 and a 2:1 screen 1080.
        const int width = RoundToInt(ScreenAspect() * defaultImgSize.y);
        if (width != renderTexture->Width()) {
            ShowPicture(std::make_shared<RenderTexture>(width, renderTexture->Height(), kDepthBits));
        }
        co_await Wait::Frame();
    }
}

void PlayerMenuCamera::FocusCameraZone(FocusZone zone) {
    if (zone == currentFocus_) return;
    currentFocus_ = zone;
    const bool wholeBody = zone == FocusZone::NONE;
    cameraOffsetToUse_ = wholeBody ? Vector3(0) : zone == FocusZone::HEAD ? headFocusOffset : boardFocusOffset;
    avatarModel->SetActive(zone != FocusZone::BOARD);
    shadowObj->SetActive(wholeBody);
    avatarAnim->SetBool("CanWarmup", wholeBody);
    changedPosition_ = true;
}

void PlayerMenuCamera::ResetPlayer() {
    FocusCameraZone(FocusZone::NONE);
    // Set here as well, because FocusCameraZone returns early when the whole body is already in
    // focus, and a model the player has turned must still face front again.
    changedPosition_ = true;
}

void PlayerMenuCamera::FocusToggle() {
    using enum FocusZone;
    FocusCameraZone(currentFocus_ == HEAD ? BOARD : currentFocus_ == BOARD ? NONE : HEAD);
}

bool PlayerMenuCamera::IsTouchPosAllowed(const Touch& touch) const {
    const float x = InputHelper::GetNormalizedTouch(touch.position).x;
    return x >= allowedTouchArea.x && x <= allowedTouchArea.y;
}

void PlayerMenuCamera::OnFrame() {
    if (!canControlPlayer) return;
    RefreshTouches();
    if (movementTouchID_ != kNoFinger) rotateForce_ = -movementTouch_.deltaPosition.x;
    if (rotateForce_ != 0) Spin();
    Settle();
}

void PlayerMenuCamera::RefreshTouches() {
    for (const Touch& touch : InputHelper::GetTouches()) {
        // A finger takes hold only as it lands, so one that lands outside the allowed strip cannot
        // grab the model by sliding in. While one finger holds, the others are ignored.
        const bool grabs = movementTouchID_ == kNoFinger && touch.phase == TouchPhase::Began;
        if (!grabs && touch.fingerId != movementTouchID_) continue;
        if (touch.IsOver()) {
            movementTouchID_ = kNoFinger;
        } else if (IsTouchPosAllowed(touch)) {
            movementTouchID_ = touch.fingerId;
            movementTouch_ = InputHelper::CopyTouch(touch);
        }
    }
}

void PlayerMenuCamera::Spin() {
    SceneObject& model = playerModel->Object();
    const Quaternion turn = AngleAxis(rotateForce_, kUp);
    if (currentFocus_ == FocusZone::BOARD) {
        // In board focus the model also circles the pivot, so that the board turns about that
        // point and not about the model's origin.
        const Vector3 pivot = boardRotateAround->Position();
        model.SetPosition(pivot + turn * (model.Position() - pivot));
    }
    model.SetRotation(glm::normalize(turn * model.Rotation()));
    // A held finger overwrites the force on the next frame, so the decay shows after release: a
    // force of 2 fades for 14 frames, then falls below 1 and stops.
    rotateForce_ *= kSpinDecay;
    if (std::abs(rotateForce_) < kSlowestSpin) rotateForce_ = 0;
}

void PlayerMenuCamera::Settle() {
    if (LengthSquared(Object().LocalPosition() - cameraOffsetToUse_) > kArrivedSquared) {
        Object().SetLocalPosition(MoveTowards(Object().LocalPosition(), cameraOffsetToUse_, kMoveStep));
    }
    SceneObject& model = playerModel->Object();
    // In board focus the position belongs to Spin's circling; pulling it to the origin would undo
    // that.
    if (currentFocus_ != FocusZone::BOARD) model.SetPosition(MoveTowards(model.Position(), Vector3(0), kMoveStep));
    // Once the model faces front the flag stays down until the next change of focus or reset, so a
    // later spin by the player is left as it is.
    changedPosition_ = changedPosition_ && std::abs(DeltaAngle(0, model.EulerAngles().y)) > kFacingYaw;
    if (changedPosition_) model.SetRotation(RotateTowards(model.Rotation(), Quaternion(), kTurnStep));
}

REGISTER_COMPONENT(PlayerMenuCamera, FocusCameraZone, FocusToggle, ResetPlayer)

}  // namespace driftline
