#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace driftline {

/// Shows a sprite in its object's x/y plane, centred, a hundred pixels to the unit. Unlit unless given a material.
class SpriteRenderer : public Renderer {
public:
    AssetRef<Sprite> sprite;
    Color color{1, 1, 1, 1};

    void Collect(const Camera& camera, DrawList& items) override;

    REFLECT_DERIVED(SpriteRenderer, Renderer, sprite, color)
};

}  // namespace driftline
