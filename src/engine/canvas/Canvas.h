#pragma once

#include <memory>

#include "engine/canvas/RectTransform.h"
#include "engine/render/Renderer.h"

namespace driftline {

class Graphic;
class Painter;

/// The root of a tree of rectangles. Canvases do not nest; those of a higher `sortingOrder` lie on top.
class Canvas : public Renderer {
public:
    enum class RenderMode {
        Overlay,  ///< Over all cameras. Its world space is screen pixels.
        Camera,   ///< Fills the view of `worldCamera`, so that 3D objects can stand in front of it.
        World,    ///< Stands in the scene like any object, and takes no input: text in 3D.
    };
    REFLECT_NESTED_ENUM(RenderMode, Overlay, Camera, World)

    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 10;

    REFLECT_DERIVED(Canvas, Renderer, renderMode, worldCamera, planeDistance)

    Canvas();
    ~Canvas() override;

    RectTransform& Rectangle() const { return *GetComponent<RectTransform>(); }
    Matrix4 CanvasToScreen() const;
    bool IsOverlay() const { return renderMode != RenderMode::World && !UsesCamera(); }
    /// Sizes and places it for the present screen.
    void FitToScreen();
    /// The topmost graphic that catches a finger at that point.
    Graphic* Raycast(Vector2 screenPoint) const;
    void Draw(DrawList& items);

    void Collect(const Camera& camera, DrawList& items) override;
    void OnCreate() override;
    void OnEnable() override { FitToScreen(); }

private:
    bool UsesCamera() const;
    Rect Viewport() const;

    std::unique_ptr<Painter> painter_;
};

}  // namespace driftline
