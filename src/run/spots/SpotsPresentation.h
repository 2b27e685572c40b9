#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Camera;
class Material;
class SurfSpotData;
class SurfSpotModel;

/// Dresses its scene, menu or run, as the selected spot. In the menus it also keeps the surfer busy on the sand and
/// runs them to the water.
class SpotsPresentation : public Component {
public:
    Ref<SurfSpotModel> surfSpotObject;  ///< The scenery on show.
    AssetRef<SurfSpotData> spotData;

    void SceneChanged();
    /// Replaces the scenery and the look. No name means the selected spot.
    void InstantiateSurfSpot(std::string_view surfSpot = {});
    void UpdateSettingsBasedOnSurfSpot(const SurfSpotData& data);
    /// Applies only the current stage's colours and surfing direction.
    void UpdateSettingsRealTime(const SurfSpotData& data);

    /// Calls back on reaching the water. A request during a run is dropped.
    void SurferRunToWater(Callback<void()> callback);
    /// Starts the warm-up moves, which go on for as long as the scene.
    void ScheduleSurferWarmupMove();

    /// The main camera, as it was when first asked for.
    Camera* Cam();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence BuildSurferCR();
    void DressWater(const SurfSpotData& data);

    void EnterMenu();
    Sequence WarmUpCR();
    Sequence SurferRunToWaterCR(Callback<void()> callback);

    Ref<Camera> cam_;
    SequenceHandle runToWaterCR_;

    REFLECT(SpotsPresentation, spotData)
};

}  // namespace driftline
