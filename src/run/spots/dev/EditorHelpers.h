#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Switches its own object off as it is made, so that helpers placed in a scene for its authors never show in play.
class DisableOnBuild : public Component {
public:
    void OnCreate() override;
    REFLECT(DisableOnBuild)
};

/// Marks an object for the authors' tools; in the game it does nothing.
class PauseOnMiddleMouse : public Component {
public:
    REFLECT(PauseOnMiddleMouse)
};

/// Marks an object for the authors' tools; in the game it does nothing.
class DetectPlayerRotate : public Component {
public:
    REFLECT(DetectPlayerRotate)
};

}  // namespace driftline
