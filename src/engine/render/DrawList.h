#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"

namespace driftline {

class Material;
class Mesh;
class Texture;

/// One stretch of a mesh under one material. It owns nothing: what it points at must last until the frame is drawn.
struct DrawItem {
    static constexpr int kMaxBones = 48;
    static constexpr int kAllIndices = -1;

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int firstIndex = 0;
    int indexCount = kAllIndices;
    Matrix4 model{1};
    std::span<const Matrix4> bones{};  ///< From bind space to the model's; any turns skinning on.
    const Texture* texture = nullptr;  ///< Takes the place of the material's "_MainTex".
    std::optional<Rect> scissor{};     ///< In fractions of the viewport.
    int sortingOrder = 0;              ///< Among transparent items, higher ones are drawn later.
    float distance = 0;                ///< From the camera; set while the list is gathered.
};

using DrawList = std::vector<DrawItem>;

/// Opaque items by queue and near to far, then transparent ones by sorting order, queue and far to near; ties keep
/// their order. Returns the number of opaque items.
std::size_t SortForDrawing(DrawList& items);

/// False when the box lies wholly outside one plane of the view that `toClip` projects it into.
bool MayBeVisible(const Bounds& bounds, const Matrix4& toClip);

}  // namespace driftline
