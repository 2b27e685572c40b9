#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/draw/ImageFill.h"
#include "engine/render/Sprite.h"

namespace driftline {

struct Brush;

enum class ImageFit {
    Stretch,  ///< Sliced, when the sprite has a border.
    Contain,  ///< Keeps its proportions and shows whole.
    Cover,    ///< Keeps its proportions and is cropped.
};
REFLECT_ENUM(ImageFit, Stretch, Contain, Cover)

/// A sprite, or else an icon, or else a plain shape: a box, a pill, a circle or a ring.
class Image : public Graphic {
public:
    AssetRef<Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;
    std::string icon;     ///< A name from fonts/icons.json.
    float radius = 0;     ///< Of the corners; half the shorter side or more gives a pill or a circle.
    float thickness = 0;  ///< Above 0 the shape is hollow.
    float blur = 0;       ///< Of the shape's edge, which makes it a glow.
    FillMethod fillMethod = FillMethod::LeftToRight;
    float fillAmount = 1;

    REFLECT_DERIVED(Image, Graphic, sprite, fit, icon, radius, thickness, blur, fillMethod, fillAmount)

    void Paint(Painter& painter) override;

protected:
    void OnCreate() override;

private:
    void PaintShape(Painter& painter, const Rect& box) const;
    void PaintBoxShadow(Painter& painter, const Rect& box) const;
    void PaintIcon(Painter& painter, const Rect& box) const;
    void PaintSprite(Painter& painter, const Rect& box) const;
    void PaintSlices(Painter& painter, Brush brush) const;
    /// Paints the part of the brush's box that lies within the fill amount of `whole`.
    void PaintFilled(Painter& painter, const Brush& brush, const Rect& whole, float bleed = 0) const;
};

}  // namespace driftline
