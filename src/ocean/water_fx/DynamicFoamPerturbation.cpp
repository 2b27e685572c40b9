/*
 * Finds where the object lies on the wave's surface and moves a sprite to the matching spot on a
 * flat map. Place does the work, in the physics step or in the frame as physicsUpdate chooses,
 * with the wave and the sprite depth that OnStart looked up. While the wave, the sprite or an
 * outline is missing, the sprite is left as it was.
 */
#include "ocean/water_fx/DynamicFoamPerturbation.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"
#include "ocean/curves/WaveBezier.h"

namespace driftline {

REGISTER_COMPONENT(DynamicFoamPerturbation)

void DynamicFoamPerturbation::OnStart() {
    waveGenerator = Scenes::FindComponent<WaveGenerator>();
    if (perturbationSprite) placedDepth_ = perturbationSprite->Object().LocalPosition().z;
}

void DynamicFoamPerturbation::OnStep() {
    if (physicsUpdate) Place();
}

void DynamicFoamPerturbation::OnFrame() {
    if (!physicsUpdate) Place();
}

void DynamicFoamPerturbation::Place() {
    if (!waveGenerator || !perturbationSprite) return;
    const Vector3 position = Object().Position();
    const WaveBezier* curve = waveGenerator->GetOutline(position);
    if (!curve) return;
    const Vector3 relative = position - waveGenerator->Object().Position();
    const float length = (waveGenerator->nPoints.y - 1) * waveGenerator->pointSize.z;
    // With 101 points 0.5 apart the wave is 50 long, so an object 12.5 along from the wave's
    // origin gets x = 0.5, which a perturbScale of 5 turns into 2.5 on the map.
    const Vector2 place(2 * relative.z / length, 2 * curve->FindNearestT_Precise(relative) - 1);

    if (fadeEdge) {
        const float brightness = EdgeBrightness(place);
        perturbationSprite->color = {brightness, brightness, brightness, 1};
    }
    SceneObject& sprite = perturbationSprite->Object();
    // Starts from the depth stored in OnStart, since adding to the current one would pile up
    // offset.z at every call.
    sprite.SetLocalPosition(Vector3(place * perturbScale, placedDepth_) + offset);
    if (rotateY) sprite.SetLocalRotation(FromEuler({0, 0, ToEuler(Object().Rotation()).y}));
}

/// Only the first edge that is near counts, the wave's ends before its sides.
float DynamicFoamPerturbation::EdgeBrightness(Vector2 place) const {
    for (const float distance : {std::abs(place.x), std::abs(place.y)}) {
        // With limits of 0.9 and 0.95, a distance of 0.92 gives 0.03 / 0.05 = 0.6.
        if (distance > fadeEdgeLimit.x)
            return Clamp01((fadeEdgeLimit.y - distance) / (fadeEdgeLimit.y - fadeEdgeLimit.x));
    }
    return 1;
}

}  // namespace driftline
