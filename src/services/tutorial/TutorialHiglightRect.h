#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Camera;

/// A named place on the screen, a widget's or a sprite's, that steps highlight or put the grab control on.
class TutorialHiglightRect : public Component {
public:
    enum class Position { CENTER, TOP_LEFT, TOP_RIGHT, TOP, CENTER_LEFT, CENTER_RIGHT, BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT };
    REFLECT_NESTED_ENUM(Position, CENTER, TOP_LEFT, TOP_RIGHT, TOP, CENTER_LEFT, CENTER_RIGHT, BOTTOM, BOTTOM_LEFT,
                        BOTTOM_RIGHT)

    std::string hookName;
    bool inflate = false;
    float inflateSize = 5;  ///< Added to width and height, in the units of the rectangle.
    bool relativeToCamera = false;
    Ref<Camera> cam;

    REFLECT(TutorialHiglightRect, hookName, inflate, inflateSize, relativeToCamera, cam)

    /// In the tutorial overlay's units, or in screen pixels.
    Rect GetRectScaledToUI(bool returnInScreenSpace) const;
    Vector2 GetPosScaledToUI(Position posType, bool returnInScreenSpace) const;

private:
    Rect SpriteRect() const;
};

/// The point of `r` that `position` names; the centre for any other value.
Vector2 PointOf(const Rect& r, TutorialHiglightRect::Position position);

}  // namespace driftline
