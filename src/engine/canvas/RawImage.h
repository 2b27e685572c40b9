#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Texture.h"

namespace driftline {

/// Shows a texture as it is, typically what a camera drew. Nothing shows without one.
class RawImage : public Graphic {
public:
    AssetRef<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    REFLECT_DERIVED(RawImage, Graphic, texture, uvRect)

    void Paint(Painter& painter) override;
};

}  // namespace driftline
