#include "run/letters/KelvaneQuestLetter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "ocean/WaveGenerator.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"

namespace driftline {

REGISTER_COMPONENT(KelvaneQuestLetter, Die)

void KelvaneQuestLetter::SetupLetter(bool alreadyUnlocked, float _waveT, float _airHeight) {
    unlocked = alreadyUnlocked;
    if (MeshRenderer* look = GetComponentInChildren<MeshRenderer>(true)) look->SetMaterial(unlocked ? invisMat : normalMat);
    airHeight = _airHeight;
    waveT = _waveT;
    // A left is shown mirrored, so its letters are drawn mirrored to read the right way round.
    const GameplayManager* run = GameplayManager::Instance();
    if (SceneObject* mirror = Object().Find("Mirror"); mirror && run && run->surfToLeft) mirror->SetLocalScale({-1, 1, 1});
}

void KelvaneQuestLetter::Die() {
    Destroy(&Object());
}

void KelvaneQuestLetter::OnStart() {
    wave = Scenes::FindComponent<WaveGenerator>();
    volume_ = GetComponentInChildren<Collider>(true);
    if (volume_) volume_->onTriggerEnter.Add(this, &KelvaneQuestLetter::Caught);
}

void KelvaneQuestLetter::OnDestroy() {
    if (volume_) volume_->onTriggerEnter.Remove(this, &KelvaneQuestLetter::Caught);
}

void KelvaneQuestLetter::OnFrame() {
    if (wave) Object().SetPosition(wave->GetCrest(waveT) + Vector3(0, airHeight, 0));
    // The glyph reads from its +z side, so it turns that side to the camera, about the vertical only.
    if (const Camera* camera = Camera::Main()) {
        Vector3 toCamera = camera->Object().Position() - Object().Position();
        toCamera.y = 0;
        if (glm::length(toCamera) > 0) Object().SetRotation(LookRotation(toCamera, kUp));
    }
}

void KelvaneQuestLetter::Caught(Collider& other) {
    if (other.Object().tag != "Player") return;
    Log::Info("Caught Letter: {}", letterIndex);
    SpotState* spot = GameManager::Instance() ? GameManager::Instance()->GetSpotState(GameManager::Instance()->SelectedSpot())
                                              : nullptr;
    if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger("Get");
    if (particleTemplate) Instantiate(*particleTemplate, nullptr, Pose{Object().Position(), Quaternion(1, 0, 0, 0)});
    // A letter found before plays its catch again, but counts no more.
    if (!spot || unlocked || spot->kelvaneQuest.at(letterIndex)) return;
    spot->kelvaneQuest.at(letterIndex) = true;
    unlocked = true;
}

}  // namespace driftline
