#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class WaveGenerator;

/// Keeps its object on the surface of the scene's first wave, and destroys it when there is none.
class FloatingObject : public Component {
public:
    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<WaveGenerator> ocean_;
};

}  // namespace driftline
