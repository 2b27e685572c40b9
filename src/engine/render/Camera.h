#pragma once

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class GraphicsDevice;

/// A view of the scene along its object's forward axis. Screen points are in game-screen pixels from the bottom left
/// (in the target texture's pixels when it has one), viewport points from 0 to 1; the z of both is the depth in units.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    REFLECT_NESTED_ENUM(ClearFlags, Skybox, SolidColor, Depth, Nothing)

    float fieldOfView = 60;  ///< Vertical.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height seen.
    float depth = 0;             ///< Cameras draw in rising order of this.
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.04f, 0.13f, 0.22f, 1};
    AssetRef<Material> skybox;
    LayerMask cullingMask;
    Rect rect{0, 0, 1, 1};                  ///< The viewport, in fractions of the target.
    AssetRef<RenderTexture> targetTexture;  ///< None: the screen.
    bool depthTexture = false;              ///< Keeps the depth of the opaque scene even if no material asks for it.
    /// Draws the picture flipped left to right. Its screen and viewport points stay those of the unflipped one.
    bool mirrored = false;

    /// Raised only for frames that are drawn.
    Event<> onPreRender;
    /// Likewise, with the finished image.
    Event<GraphicsDevice&, const RenderTexture&> onPostRender;

    /// An enabled camera on an object tagged "MainCamera": the one found before while it still is one, else the first.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    /// False only when the box, placed by `model`, is certainly out of view.
    bool MaySee(const Bounds& bounds, const Matrix4& model) const;
    /// How much of the view's height the sphere round the box, placed by `model`, spans; infinite when the camera is
    /// inside it.
    float ShareOfHeight(const Bounds& bounds, const Matrix4& model) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    REFLECT(Camera, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, depth, clearFlags,
            backgroundColor, skybox, cullingMask, rect, targetTexture, depthTexture)

private:
    /// Half the width and height seen at a depth.
    Vector2 HalfExtentAt(float distance) const;
};

}  // namespace driftline
