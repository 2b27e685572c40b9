#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Surfer;
class WaveGenerator;

/// The board that a wipeout throws off: it flies, sinks, bobs up, and is gone after a while.
class RagdollBoard : public Component {
public:
    float timeToLive = 5;
    float boardWeigth = 8;
    float boardVolume = 0.035f;
    float gravity = -98;
    Vector3 velocity{0};
    Ref<Surfer> surfer;

    void OnStart() override;
    void OnStep() override;

    REFLECT(RagdollBoard, timeToLive, boardWeigth, boardVolume, gravity, velocity, surfer)

private:
    float HeightAboveWater() const;

    Ref<WaveGenerator> ocean_;
};

}  // namespace driftline
