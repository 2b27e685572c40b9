/*
 * Moves the thrown board by its own simple integration, without a physics body: position first,
 * then a force chosen by its height above the water, then heading and lifetime.
 */
#include "surfer/body/RagdollBoard.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr float kWaterDensity = 997;
constexpr float kBuoyantDepth = 0.5f;
constexpr float kWakeHeight = 0.25f;

}  // namespace

REGISTER_COMPONENT(RagdollBoard)

void RagdollBoard::OnStart() {
    ocean_ = Scenes::FindComponent<WaveGenerator>();
}

void RagdollBoard::OnStep() {
    const float step = Time::StepLength();
    Object().SetPosition(Object().Position() + velocity * step);
    const float height = HeightAboveWater();
    if (surfer) surfer->wakeEnable = std::abs(height) < kWakeHeight;

    // Deeper than 0.5, buoyancy replaces gravity: 0.035 * -98 * -997 is about 3420 upwards, or 427
    // per second squared at weight 8. Elsewhere the pull is -98 / 8 = -12.25.
    const float force = height < -kBuoyantDepth ? boardVolume * gravity * -kWaterDensity : gravity;
    velocity.y += force / boardWeigth * step;
    // A zero velocity has no direction to look along.
    if (velocity != Vector3(0)) Object().SetRotation(LookRotation(velocity));

    timeToLive -= step;
    if (timeToLive < 0) Destroy(Object());
}

float RagdollBoard::HeightAboveWater() const {
    const Vector3 position = Object().Position();
    if (!ocean_) return position.y;
    // A hit below means the board is above water, a hit above means it is submerged, hence the
    // minus sign.
    if (const float below = ocean_->Raycast(position, -kUp); below != WaveGenerator::kNoWater) return below;
    if (const float above = ocean_->Raycast(position, kUp); above != WaveGenerator::kNoWater) return -above;
    return position.y;
}

}  // namespace driftline
