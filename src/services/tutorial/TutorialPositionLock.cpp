/*
 * Re-places the object every frame from the surfer's position or the wave's crest, using the
 * references OnStart takes from the running GameplayManager. Without a surfer the object is left
 * alone.
 */
#include "services/tutorial/TutorialPositionLock.h"

#include "engine/scene/RegisterComponent.h"
#include "ocean/WaveGenerator.h"
#include "run/heats/GameplayManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(TutorialPositionLock)

void TutorialPositionLock::OnStart() {
    if (GameplayManager* run = GameplayManager::Instance()) {
        surfer = run->surfer;
        water = run->water;
    }
}

void TutorialPositionLock::OnFrame() {
    if (!surfer) return;
    const SceneObject& heading = surfer->Pivot();
    if (location == Location::RelativeToPlayer) {
        const Vector3 shift = relativeOffset
                                  ? heading.Forward() * offset.z + heading.Right() * offset.x + heading.Up() * offset.y
                                  : offset;
        Object().SetPosition(surfer->Position() + shift);
    } else if (water) {
        // offset.z picks the spot along the crest, so the shift below leaves it out. With the
        // surfer at z 40 and offset.z 5, the crest is read at z 45.
        const Vector3 crest = water->GetCrest(Vector3(0, 0, surfer->Position().z + offset.z));
        const Vector3 shift = relativeOffset ? surfer->Object().Right() * offset.x + surfer->Object().Up() * offset.y
                                             : Vector3(offset.x, offset.y, 0);
        Object().SetPosition(crest + shift);
    }
    Object().SetRotation(rotation);
}

}  // namespace driftline
