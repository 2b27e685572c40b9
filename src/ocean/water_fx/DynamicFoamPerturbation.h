#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class SpriteRenderer;
class WaveGenerator;

/// Shows its object's place on the wave as a sprite on a map of the surface: x along the wave and y along the
/// cross-section, both from -1 to 1.
class DynamicFoamPerturbation : public Component {
public:
    bool physicsUpdate = false;
    Ref<SpriteRenderer> perturbationSprite;
    float perturbScale = 5;  ///< Half the map's side.
    Vector3 offset{0};       ///< z counts from the depth at which the sprite was placed.
    bool rotateY = false;    ///< Turns the sprite by the object's heading.
    bool fadeEdge = false;
    Vector2 fadeEdgeLimit{0.9f, 0.95f};  ///< Where the sprite starts to darken, and where it is black.
    Ref<WaveGenerator> waveGenerator;

    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    REFLECT(DynamicFoamPerturbation, physicsUpdate, perturbationSprite, perturbScale, offset, rotateY, fadeEdge,
            fadeEdgeLimit)

private:
    void Place();
    float EdgeBrightness(Vector2 place) const;

    float placedDepth_ = 0;
};

}  // namespace driftline
