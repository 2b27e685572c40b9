#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class BoxCollider2D;
class Camera;
class Canvas;
class Image;
class RectTransform;

/// Darkens the screen around one focus rectangle with eight panels, and lays a ninth over it whose button may take
/// the tap. Rectangles are in the units of the overlay's canvas, from its lower left corner, where every panel's
/// anchor and pivot sit.
class TutorialWindow : public Component {
public:
    Ref<Canvas> canvas;
    Ref<RectTransform> topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
    Ref<RectTransform> middleFader;
    /// The size of the overlay's canvas: its reference resolution as the screen's shape stretches it.
    Vector2 baseResolution{1280, 720};
    Ref<Image> middleButtonImage;
    Ref<Camera> fullScreenCameraForPixelConversions;
    Ref<BoxCollider2D> testCollider;

    REFLECT(TutorialWindow, canvas, topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight, middleFader,
            fullScreenCameraForPixelConversions, testCollider)

    void Enable(bool b);
    void SetRect(Rect rect, bool allowTap);
    void JustShowRectFromScreen(Rect rect, bool allowTap);
    void TestRect();
    void TapCenter();

    void OnStart() override;

private:
    const RectTransform* CanvasRoot() const;
};

}  // namespace driftline
