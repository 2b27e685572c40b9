/*
 * Keeps one recording per heat and feeds it. InitRecording finds the wave and the surfer and
 * starts a fresh recording, the step and frame passes then sample both through one gate, and
 * EndRecord stamps the length and closes that gate. Score events bypass the gate and need only a
 * recording to exist. Samples, scores and the total share the heat's clock, so they can be
 * compared directly.
 */
#include "run/ghost/RecordManager.h"

#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(RecordManager)

void RecordManager::InitRecording() {
    if (!wave) wave = WaveGenerator::GetPlayableWave();
    if (!surfer) surfer = Scenes::FindComponent<Surfer>();
    if (!wave || !surfer) return;
    recordingAvailable = true;
    // A new object rather than a cleared one, so anyone still sharing the last heat's recording
    // keeps it intact.
    recordingData = std::make_shared<RecordingData>();
    recordingData->InitRecording(*surfer, *wave, animParametersToRecord);
    isRecording = true;
}

void RecordManager::RecordScoreEvent(Score source, float pointsToAdd) {
    if (recordingData) recordingData->RecordScoreEvent(source, pointsToAdd, GetTimestamp());
}

void RecordManager::EndRecord() {
    // A second call, as from StopAndSave after EndRecord, leaves the total time alone.
    if (!isRecording) return;
    isRecording = false;
    recordingData->totalTime = GetTimestamp();
    recordingData->StopRecording();
}

float RecordManager::GetTimestamp() {
    const GameplayManager* run = GameplayManager::Instance();
    return run ? run->heatTimeElapsed : 0;
}

void RecordManager::OnEnable() {
    GameManager::OnSceneChanged().Add(this, &RecordManager::HandleSceneChanged);
}

void RecordManager::OnDisable() {
    GameManager::OnSceneChanged().Remove(this, &RecordManager::HandleSceneChanged);
}

void RecordManager::OnStep() {
    if (physicsUpdateRecording) Sample(true);
}

void RecordManager::OnFrame() {
    if (updateRecording) Sample(false);
}

void RecordManager::Sample(bool isPhysics) {
    if (!recordingAvailable || !isRecording) return;
    recordingData->RecordWave(isPhysics, GetTimestamp());
    recordingData->RecordSurfer(isPhysics, GetTimestamp());
}

}  // namespace driftline
