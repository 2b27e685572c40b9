/*
 * Sorts draw items by a key made from their material and distance, and tests boxes against the
 * planes of the view.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <tuple>

#include "engine/render/Material.h"

namespace driftline {
namespace {

bool IsOpaque(const DrawItem& item) {
    return item.material->Queue() <= RenderQueue::kLastOpaque;
}

auto SortKey(const DrawItem& item) {
    // The leading 0 or 1 puts opaque items first, so their count is also the index of the first
    // transparent one. Negated distances sort far to near: -10 comes before -3.
    const int queue = item.material->Queue();
    return IsOpaque(item) ? std::tuple(0, 0, queue, item.distance)
                          : std::tuple(1, item.sortingOrder, queue, -item.distance);
}

}  // namespace

std::size_t SortForDrawing(DrawList& items) {
    std::ranges::stable_sort(items, {}, SortKey);
    return std::ranges::count_if(items, IsOpaque);
}

bool MayBeVisible(const Bounds& bounds, const Matrix4& toClip) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // A visible point has each clip coordinate between -w and w, so its product with this
            // plane is not negative.
            const Vector4 plane = glm::row(toClip, 3) + side * glm::row(toClip, axis);
            // How far the box extends from its centre towards the plane's inner side; if even that
            // stays negative, the whole box is outside.
            const float reach = glm::dot(glm::abs(Vector3(plane)), bounds.Extents());
            if (glm::dot(plane, Vector4(bounds.center, 1)) + reach < 0) return false;
        }
    }
    return true;
}

}  // namespace driftline
