/*
 * Keeps the first instance across scene loads and notes the real time at its creation; a later
 * instance finds the place taken and is destroyed.
 */
#include "run/boot/LoadingAnalysis.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"

namespace driftline {

REGISTER_COMPONENT(LoadingAnalysis)

void LoadingAnalysis::OnCreate() {
    SetupSingleton();
    timeAtLaunch = Time::RealNow();
}

bool LoadingAnalysis::SetupSingleton() {
    if (!instance_) {
        instance_ = this;
        Scenes::KeepAcrossLoads(Object());
    }
    if (Instance() != this) Destroy(Object());
    return Instance() == this;
}

}  // namespace driftline
