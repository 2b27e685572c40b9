#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// While enabled, lets its object's renderer show through the water in a translucent colour. Disabling it leaves the
/// materials on the standard shader, whichever they came with.
class FakeAlpha : public Component {
public:
    Color _color{1, 1, 1, 1};  ///< As authored; change it through SetColor.

    Color GetColor() const { return _color; }
    /// Converts the materials at once, even while disabled.
    void SetColor(Color color);

    void OnEnable() override { SetColor(_color); }
    void OnDisable() override;

    REFLECT(FakeAlpha, _color)
};

}  // namespace driftline
