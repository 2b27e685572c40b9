#pragma once

#include "engine/assets/Asset.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;
class Camera;
class CharacterVisuals;
class RenderTexture;

/// Draws the menus' surfer into a picture of their own, and lets a finger turn them.
class PlayerMenuCamera : public Component {
public:
    enum class FocusZone { HEAD, BOARD, NONE };
    REFLECT_NESTED_ENUM(FocusZone, HEAD, BOARD, NONE)

    AssetRef<RenderTexture> renderTexture;
    Vector2 defaultImgSize{960, 540};
    Ref<CharacterVisuals> playerModel;
    Vector2 allowedTouchArea{0.1f, 0.4f};  ///< From and to, in fractions of the screen's width.
    Vector3 headFocusOffset;               ///< Local positions; the whole body is seen from the origin.
    Vector3 boardFocusOffset;
    Ref<Animator> avatarAnim;
    Ref<SceneObject> avatarModel;  ///< The body without the board.
    Ref<SceneObject> boardRotateAround;
    Ref<SceneObject> shadowObj;
    bool canControlPlayer = true;
    REFLECT(PlayerMenuCamera, renderTexture, defaultImgSize, playerModel, allowedTouchArea, headFocusOffset,
            boardFocusOffset, avatarAnim, avatarModel, boardRotateAround, shadowObj, canControlPlayer)

    FocusZone CurrentFocus() const { return currentFocus_; }
    void FocusCameraZone(FocusZone zone);
    /// Shows the whole body, and turns it to face the camera.
    void ResetPlayer();
    void FocusToggle();
    bool IsTouchPosAllowed(const Touch& touch) const;

    void OnStart() override;
    void OnFrame() override;

private:
    static constexpr int kNoFinger = -1000;

    Sequence FitPictureCR();
    void ShowPicture(AssetRef<RenderTexture> picture);
    void RefreshTouches();
    void Spin();
    void Settle();

    FocusZone currentFocus_ = FocusZone::NONE;
    Vector3 cameraOffsetToUse_;
    bool changedPosition_ = true;  ///< The model is to turn back to the camera.
    float rotateForce_ = 0;        ///< Degrees a frame.
    int movementTouchID_ = kNoFinger;
    Touch movementTouch_;
};

}  // namespace driftline
