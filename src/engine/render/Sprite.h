#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace driftline {

/// A picture as the interface uses it: a part of a texture, with borders that keep their size when it is stretched.
class Sprite : public Asset {
public:
    AssetRef<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    Vector4 border{0};  ///< Left, bottom, right, top, in the units of Size.
    float density = 1;  ///< Texels per unit of Size.

    /// Named like a texture; always clamped.
    static AssetRef<Sprite> Load(const std::string& name);

    Vector2 Size() const {
        return Vector2(texture->Width() * uvRect.width, texture->Height() * uvRect.height) / density;
    }
};

}  // namespace driftline
