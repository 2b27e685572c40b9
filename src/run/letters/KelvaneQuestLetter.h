#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Collider;
class Material;
class Template;
class WaveGenerator;

/// One letter of a spot's brand quest, floating above the wave's crest until the surfer flies through it.
class KelvaneQuestLetter : public Component {
public:
    int letterIndex = 0;  ///< 0 to 8, the letter's place in the quest's word.
    float airHeight = 4;  ///< Above the crest, in metres.
    float waveT = 0;      ///< The wave time at which it floats.
    AssetRef<Material> normalMat;  ///< The look of a letter still to find.
    AssetRef<Material> invisMat;   ///< The look of a letter found before.
    AssetRef<Template> particleTemplate;  ///< Played where the letter is caught.
    Ref<WaveGenerator> wave;
    bool unlocked = false;  ///< Found, in this run or before.

    /// Called once it is placed: how it looks, and where above which wave time it floats.
    void SetupLetter(bool alreadyUnlocked, float waveT, float airHeight);
    /// Ends the letter; its catch animation calls it when it has played.
    void Die();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    REFLECT(KelvaneQuestLetter, letterIndex, airHeight, waveT, normalMat, invisMat, particleTemplate, unlocked)

private:
    void Caught(Collider& other);

    Ref<Collider> volume_;
};

}  // namespace driftline
