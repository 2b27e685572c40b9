#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;
class RectTransform;

/// A finger that taps a place, or drags from it along an arrow. Positions are in UI units.
class TapDisplay : public Component {
public:
    /// Handed to the hint's animator as its integer "Mode".
    enum class Mode { None, SimpleTap, Drag };
    REFLECT_NESTED_ENUM(Mode, None, SimpleTap, Drag)

    Mode mode = Mode::None;
    bool isLink = false;
    Ref<SceneObject> linkedTo;  ///< The hint goes once this is gone.
    Vector2 dragPosition{0};
    Ref<Animator> animator;
    Ref<RectTransform> rectTransform;
    float t = 0;  ///< Of the drag, 0 to 1.
    Vector2 initialPosition{0};
    Vector2 refResolution{0};
    bool showArrow = false;
    float capAndTipSize = 0;  ///< UI units.
    Ref<RectTransform> arrowContainer;
    Ref<RectTransform> arrowBody;

    REFLECT(TapDisplay, mode, showArrow, capAndTipSize, arrowContainer, arrowBody)

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void AimArrow();
};

}  // namespace driftline
