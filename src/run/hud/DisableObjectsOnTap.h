#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Hides its objects while any finger is on the screen.
class DisableObjectsOnTap : public Component {
public:
    std::vector<Ref<SceneObject>> objects;

    void OnFrame() override;

    REFLECT(DisableObjectsOnTap, objects)
};

}  // namespace driftline
