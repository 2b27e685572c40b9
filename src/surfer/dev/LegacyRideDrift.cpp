/*
 * Moves the object step by step along its flattened heading, at a speed read anew from the surfer
 * each time, so a change made to that speed elsewhere takes effect.
 */
#include "surfer/dev/LegacyRideDrift.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(LegacyRideDrift)

void LegacyRideDrift::OnStart() {
    surfer_ = GetComponent<Surfer>();
    start_ = Object().Position();
    surfer_->velocity.z = startSpeed;
}

// Height and tilt are the water's business.
void LegacyRideDrift::OnStep() {
    const Vector3 heading = Normalized(ProjectOnPlane(Object().Forward(), kUp));
    Vector3 position = Object().Position() + heading * surfer_->velocity.z * Time::StepLength();
    // Only level distance counts, and the jump back keeps the present height.
    if (Length(ProjectOnPlane(position - start_, kUp)) > range) position = {start_.x, position.y, start_.z};
    Object().SetPosition(position);
}

}  // namespace driftline
