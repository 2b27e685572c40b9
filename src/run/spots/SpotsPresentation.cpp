/*
 * Answers the hub's scene-change callback by swapping in the selected spot's scenery and look. The
 * old scenery goes first, then the spot is looked up, its menu or run template is instantiated,
 * and the settings follow. In a menu those are the spot's own field of view, fog and ambient
 * colour; in a run they come from the stage the hub points at, and the playable wave is rebuilt as
 * well. spotData stays set afterwards, because the run to the water reads its waypoint and
 * timings.
 */
#include "run/spots/SpotsPresentation.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "frontend/character/CharacterVisuals.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/FoamFan.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "run/spots/SurfSpotModel.h"

namespace driftline {
namespace {

// currentSpotStage is a zero-based index into levels, whereas LevelInfo::number counts from 1; an
// index past the end makes at() throw.
const LevelInfo& CurrentStage(const SurfSpotData& spot) {
    return spot.levels.at(GameManager::Instance()->currentSpotStage);
}

bool IsInMenu() {
    return GameManager::Instance()->gameScene == GameScene::MENU;
}

void WhitenFoamFans() {
    for (FoamFan* fan : Scenes::FindComponents<FoamFan>()) {
        // The alpha is read from _TintColor but written to _Color, so the fan keeps that
        // transparency while its colour turns white.
        if (fan->material) fan->material->SetColor("_Color", {1, 1, 1, fan->material->GetColor("_TintColor").a});
    }
}

}  // namespace

REGISTER_COMPONENT(SpotsPresentation, ScheduleSurferWarmupMove)

void SpotsPresentation::OnEnable() {
    GameManager::OnSceneChanged().Add(this, &SpotsPresentation::SceneChanged);
}

void SpotsPresentation::OnDisable() {
    GameManager::OnSceneChanged().Remove(this, &SpotsPresentation::SceneChanged);
}

// Looks again on each call until a main camera turns up. Code here tests Cam() first and only then
// uses cam_ directly.
Camera* SpotsPresentation::Cam() {
    if (!cam_) cam_ = Camera::Main();
    return cam_;
}

void SpotsPresentation::SceneChanged() {
    if (IsInMenu()) {
        // Comes before InstantiateSurfSpot because it may change the selected spot, which that
        // call then shows.
        EnterMenu();
    } else {
        StartSequence(BuildSurferCR());
    }
    InstantiateSurfSpot();
}

// The surfer may not exist yet when the scene changes, so this polls once a frame while the
// scenery goes up without waiting for it.
Sequence SpotsPresentation::BuildSurferCR() {
    while (!GameManager::Instance()->GetSurfer()) co_await Wait::Frame();
    GameManager::Instance()->GetSurfer()->BuildChar(false);
}

void SpotsPresentation::InstantiateSurfSpot(std::string_view surfSpot) {
    // Some screens hide the scenery, so the inactive ones count too.
    for (SurfSpotModel* old : Scenes::Root().GetComponentsInChildren<SurfSpotModel>(true)) DestroyNow(&old->Object());

    spotData = GameManager::Instance()->GetSurfSpotData(surfSpot);
    // By now the old scenery is gone and spotData is null, so an unknown name leaves the spot
    // bare, and a run to the water would call back at once.
    if (!spotData) {
        Log::Error("No surf spot is named \"{}\"",
                   surfSpot.empty() ? GameManager::Instance()->SelectedSpot() : surfSpot);
        return;
    }
    if (const AssetRef<Template>& scenery = IsInMenu() ? spotData->menuTemplate : spotData->ingameTemplate) {
        SceneObject& root = Instantiate(*scenery);
        // The template needs a SurfSpotModel on its root: the clean-up above finds old scenery by
        // that component and destroys the object carrying it.
        surfSpotObject = root.GetComponent<SurfSpotModel>();
        if (surfSpotObject) root.SetAsLastSibling();
    }
    UpdateSettingsBasedOnSurfSpot(*spotData);
    Log::Info("Init Spot {}", spotData->spotName);
}

void SpotsPresentation::UpdateSettingsBasedOnSurfSpot(const SurfSpotData& data) {
    if (IsInMenu()) {
        if (Cam()) cam_->fieldOfView = data.fieldOfView;
        RenderSettings& settings = RenderSettings::Current();
        settings.fogColor = data.fogColor;
        settings.fogDensity = data.fogDensity;
        settings.ambientColor = data.ambientColorMenu;
        return;
    }
    UpdateSettingsRealTime(data);
    if (GameplayManager* run = GameplayManager::Instance()) run->wave = CurrentStage(data).waveType;
    if (data.waterMaterial) DressWater(data);
}

void SpotsPresentation::UpdateSettingsRealTime(const SurfSpotData& data) {
    const LevelInfo& stage = CurrentStage(data);
    // A stage without a day time leaves the ambient colour and the sky's tint as they were; the
    // surfing direction is set either way.
    if (stage.dayTime) {
        RenderSettings::Current().ambientColor = stage.dayTime->ambientColorIngame;
        if (Cam() && cam_->skybox) cam_->skybox->SetColor("_Tint", stage.dayTime->skyboxColor);
    }
    if (GameplayManager* run = GameplayManager::Instance()) run->surfToLeft = stage.isInvertedSurfing;
}

// Needs both a run and a playable wave, and otherwise changes nothing. Shape and materials are
// handed over before BuildWave, and the material is refreshed once the stage's light is on.
void SpotsPresentation::DressWater(const SurfSpotData& data) {
    GameplayManager* run = GameplayManager::Instance();
    WaveGenerator* water = WaveGenerator::GetPlayableWave();
    if (!run || !water) return;
    run->material = data.waterMaterial;
    run->farWavesMaterial = data.farWavesMaterial;

    water->SetWaveFinal(GameManager::Instance()->GetCurrentLevelInfo().waveType);
    water->UseMaterials(data.waterMaterial, data.farWavesMaterial);
    water->BuildWave();
    if (const AssetRef<DayTimeData>& dayTime = CurrentStage(data).dayTime) {
        // The enumerator's value is the light's index, so LightEnum must keep the order of the
        // run's lights: SUNSET, for example, asks for light 3.
        run->ActivateLight(static_cast<int>(dayTime->activeLight));
    }
    water->UpdateMaterial(true);
    WhitenFoamFans();
}

}  // namespace driftline
