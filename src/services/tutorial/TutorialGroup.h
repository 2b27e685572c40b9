#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class TutorialEvent;
class WaveAnimation;

/// Steps that count only together: a group is done when all of them are, and a partly done group starts over.
class TutorialGroup : public Component {
public:
    /// The wave that the run plays instead of the stage's while the group's first step is about to start.
    struct WaveOverride {
        AssetRef<WaveAnimation> waveProfile;
        Vector3 pointSize{0.38f, 0.38f, 1.4f};
        REFLECT(WaveOverride, waveProfile, pointSize)
    };

    bool done = false;
    bool overrideWave = false;
    WaveOverride waveData;
    /// Every step below the group, inactive ones too, in hierarchy order.
    std::vector<Ref<TutorialEvent>> tutorialObjects;

    REFLECT(TutorialGroup, done, overrideWave, waveData)

    void UpdateDoneState();
    void ResetTutorials(bool abortTutorials);
    void MarkAsDone();
    bool IsFirstTutorialTriggered() const;
    bool ShouldTriggerFirst() const;

    void OnCreate() override;
};

}  // namespace driftline
