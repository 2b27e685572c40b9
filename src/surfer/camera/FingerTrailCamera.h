#pragma once

#include <utility>
#include <vector>
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Camera;
class FingerPopElement;
class ParticleSystem;
class Surfer;
class Template;

/// Draws a trail under the player's fingers, through the overlay camera beside it.
class FingerTrailCamera : public Component {
public:
    Ref<SceneObject> navFingerTrailObj;
    Ref<SceneObject> trickFingerTrailObj;  ///< For the left half of the screen in the tube.
    Ref<ParticleSystem> waterJet, waterJetSpheres, waterJetStrips;
    AssetRef<Template> fingerPopPrefab;
    float popEffectTolerance = 0.2f;  ///< The distance between pops.

    /// `force`, from 0 to 1, is how far the jet reaches.
    void SetWaterJet(bool active, float force);
    /// Scatters pops along the path of the first finger.
    void Pop();
    FingerPopElement& GetPopElement();

    void OnCreate() override;
    void OnFrame() override;

    REFLECT(FingerTrailCamera, navFingerTrailObj, trickFingerTrailObj, waterJet, waterJetSpheres, waterJetStrips,
            fingerPopPrefab, popEffectTolerance)

private:
    /// Whether it is down.
    bool FollowFirstFinger();
    /// Whether the right and the left halves have fingers.
    std::pair<bool, bool> FollowBothHalves();
    Vector3 WorldPoint(Vector2 screen) const;

    Ref<Camera> cam_;
    Ref<Surfer> surfer_;
    std::vector<Vector3> fingerRecording_;
    std::vector<Ref<FingerPopElement>> fingerPopElements_;
};

}  // namespace driftline
