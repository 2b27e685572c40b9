#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;
class CanvasGroup;
class Image;
class Sprite;
class TextLabel;

/// The stage's three star objectives, shown in a career run for a while at each wave, while paused and when one is
/// met. Other modes never show it.
class ObjectivesUI : public Component {
public:
    std::vector<AssetRef<Sprite>> starSprites;  ///< Not met, met.
    Ref<CanvasGroup> canvas;
    std::vector<Ref<Image>> objectiveStars;
    std::vector<Ref<TextLabel>> objectiveTexts;
    std::vector<Ref<Animator>> objectiveAnimator;  ///< Bool "Done", trigger "Anim".
    float showTimer = kNoLimit;

    static constexpr float kNoLimit = -1;

    /// For `time` seconds of game time, or until hidden with kNoLimit.
    void ShowObjectives(float time);
    void HideObjectives();
    /// The first refresh of a run shows the stars of earlier runs, every later one only those of this run.
    void UpdateObjectives(bool firstSetup);

    void OnFrame() override;

    REFLECT(ObjectivesUI, starSprites, canvas, objectiveStars, objectiveTexts, objectiveAnimator, showTimer)
};

}  // namespace driftline
