/*
 * Snaps the object vertically to the wave in the late frame.
 */
#include "surfer/body/FloatingObject.h"

#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"

namespace driftline {

REGISTER_COMPONENT(FloatingObject)

void FloatingObject::OnStart() {
    ocean_ = Scenes::FindComponent<WaveGenerator>();
    if (!ocean_) Destroy(Object());
}

void FloatingObject::OnLateFrame() {
    if (!ocean_) return;
    const float depth = ocean_->GetDepth(Object().Position(), -kUp);
    // Depth is positive under water and negative above it, so adding it lands on the surface from
    // either side.
    if (depth != WaveGenerator::kNoWater) Object().SetPosition(Object().Position() + kUp * depth);
}

}  // namespace driftline
