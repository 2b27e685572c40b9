#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Outlives the boot scene, so that the hub can report how long a load took.
class LoadingAnalysis : public Component {
public:
    static LoadingAnalysis* Instance() { return instance_; }
    /// False for a duplicate, which is destroyed.
    bool SetupSingleton();

    void OnCreate() override;

    float timeAtLaunch = 0;  ///< Real time when the game, or the latest run, was launched.
    REFLECT(LoadingAnalysis)

private:
    static inline Ref<LoadingAnalysis> instance_;
};

}  // namespace driftline
