/*
 * Samples a surfer's ride as offsets from a wave's crest, and later poses a surfer from those
 * samples on whatever wave is live. Recording starts with a set-up call that keeps the scene
 * objects, after which samples are appended in call order. Playback has its own set-up call that
 * swaps in the live objects; the caller holds the two playhead indices, which move only forward
 * here, past samples that are due. Each pose also yields an opacity target for the playback
 * manager.
 */
#include "run/ghost/RecordingData.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "run/ghost/PlaybackManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

/// The ghost shows fully from this distance to the player on, and fades out as it comes nearer.
constexpr float kFadeDistance = 10;
// Used when no player's surfer is found to measure a distance to.
constexpr float kAlphaWithoutPlayer = 0.5f;
const NameHash kNotSurfingTag("NotSurfing");

// Ids keep the order of the names, so index i means the same parameter here and in a sample's
// animParams. Inserting or reordering names shifts the meaning of recordings already made.
std::vector<int32_t> HashNames(const std::vector<std::string>& names) {
    std::vector<int32_t> ids;
    for (const std::string& name : names) ids.push_back(NameHash(name).value);
    return ids;
}

}  // namespace

void RecordingData::InitRecording(Surfer& surfer, WaveGenerator& wave,
                                  const std::vector<std::string>& animParametersToRecord) {
    surfer_ = &surfer;
    wave_ = &wave;
    surfboardAnimator_ = surfer.animator;
    initialSurfboardPosition = surfer.Position();
    initialSurfboardRotation = surfer.Pivot().Rotation();
    waveEvents.clear();
    surferEvents.clear();
    scoreEvents.clear();
    animParametersToRecordIds = HashNames(animParametersToRecord);
    nAnimParams = static_cast<int32_t>(animParametersToRecordIds.size());
    waveName = wave.WaveFinal() ? wave.WaveFinal()->name : "";
    wavePointCount = wave.nPoints;
    waveSize = wave.pointSize;
    // Playing back this very object snaps from sample to sample. A fresh object filled by Load
    // keeps the default of true and blends.
    allowInterpolation = false;
}

void RecordingData::RecordWave(bool isPhysics, float timeStamp) {
    if (!wave_) return;
    waveEvents.push_back({isPhysics, timeStamp, wave_->Object().Position(), wave_->Slice()});
}

void RecordingData::RecordSurfer(bool isPhysics, float timestamp) {
    if (!surfer_ || !wave_) return;
    const Vector3 p = surfer_->Position();
    SurferEvent sample{.isPhysics = isPhysics, .time = timestamp};
    // The curve parameter comes first because the offset is measured from the crest at that
    // parameter. Pose adds the same offset to the live wave's crest, so a surfer 2 below the crest
    // here rides 2 below it there.
    sample.waveT = wave_->GetCurveT_Unclamped(p.z);
    sample.positionRelativeToCrest = p - wave_->GetCrest(sample.waveT);
    sample.rotation = surfer_->Pivot().Rotation();
    sample.velocity = surfer_->velocity;
    // Sized even without an animator, so a sample has one value per name, 0 where nothing could be
    // read.
    sample.animParams.assign(animParametersToRecordIds.size(), 0);
    if (Animator* animator = surfboardAnimator_.Get(); animator && animator->Controller()) {
        // Playback shows a single state without a fade, so mid-transition the target state stands
        // for the pose.
        const AnimatorStateInfo state = animator->IsInTransition() ? animator->NextState() : animator->CurrentState();
        sample.stateHash = state.fullPathHash;
        sample.animTime = state.normalizedTime;
        for (size_t i = 0; i < animParametersToRecordIds.size(); ++i) {
            sample.animParams[i] = animator->GetFloat(animParametersToRecordIds[i]);
        }
    }
    surferEvents.push_back(std::move(sample));
}

void RecordingData::RecordScoreEvent(Score source, float pointsToAdd, float timeStamp) {
    // A tube ride is one finished move like any other; leaving it out would rob the opponent's totals.
    if (source == Score::Surfing) return;
    scoreEvents.push_back({timeStamp, source, pointsToAdd});
}

void RecordingData::StopRecording() const {
    Log::Info("SCORE EVENTS-------------");
    for (const ScoreEvent& event : scoreEvents) Log::Info("{}: {} - {}", EnumName(event.source), event.score, event.time);
    Log::Info("--------------SCORE EVENTS");
}

bool RecordingData::HasPlayableWave() const {
    // The counts are floats and stay so: a huge one simply exceeds the mesh limit instead of
    // overflowing an integer. A grid of 100 by 50 is measured as 102 by 52, or 5304 vertices.
    const Vector2 grid = glm::floor(wavePointCount);
    // A wave may add a skirt of one point on every side.
    const bool gridFits = std::isfinite(grid.x) && std::isfinite(grid.y) && grid.x >= 2 && grid.y >= 2 &&
                          (grid.x + 2) * (grid.y + 2) <= static_cast<float>(Mesh::kMaxVertices);
    const bool sizeIsSound = std::isfinite(waveSize.x) && std::isfinite(waveSize.y) && std::isfinite(waveSize.z) &&
                             waveSize.x > 0 && waveSize.y > 0 && waveSize.z > 0;
    return gridFits && sizeIsSound;
}

void RecordingData::InitPlayback(WaveGenerator& wave, Surfer& surfer, PlaybackManager& playbackManager) {
    wave_ = &wave;
    surfer_ = &surfer;
    surfboardAnimator_ = surfer.animator;
    playbackManager_ = &playbackManager;
    // No playhead exceeds this, so the first pose after set-up is never blended.
    lastPlayhead_ = std::numeric_limits<float>::max();
    // The stream tells how many parameters there are but not which, so the ids come from the
    // playback's own list.
    animParametersToRecordIds = HashNames(playbackManager.animParametersToPlayback);
    nAnimParams = static_cast<int32_t>(animParametersToRecordIds.size());
}

void RecordingData::PlayWave(bool isPhysics, int32_t& playheadIndexWave, float playhead) {
    if (!wave_) return;
    while (playheadIndexWave >= 0 && playheadIndexWave < static_cast<int32_t>(waveEvents.size())) {
        const WaveEvent& sample = waveEvents[playheadIndexWave];
        // A due sample of the other pass waits for that pass, which keeps the recorded order. When
        // several are due at once, each is applied and the last one stands.
        if (sample.time > playhead || sample.isPhysics != isPhysics) return;
        wave_->Object().SetPosition(sample.position);
        wave_->SetTime(sample.waveTime);
        ++playheadIndexWave;
    }
}

void RecordingData::PlaySurfer(bool isPhysics, int32_t& playheadIndexSurfer, float playhead, bool ghostMode) {
    const int32_t count = static_cast<int32_t>(surferEvents.size());
    if (playheadIndexSurfer < 0) playheadIndexSurfer = 0;
    // Steps past the due samples and leaves the index on the first one still ahead. When none is
    // ahead it returns, and the last pose and opacity stand.
    for (;;) {
        if (playheadIndexSurfer >= count) return;
        const SurferEvent& sample = surferEvents[playheadIndexSurfer];
        if (sample.time > playhead) break;
        if (sample.isPhysics != isPhysics) return;
        ++playheadIndexSurfer;
    }
    const SurferEvent& next = surferEvents[playheadIndexSurfer];
    const SurferEvent& prev = playheadIndexSurfer > 0 ? surferEvents[playheadIndexSurfer - 1] : next;
    const float span = next.time - prev.time;
    // With samples at 2.0 and 2.5, a playhead of 2.1 gives 0.2. At index 0 both ends are the same
    // sample and the span is 0, so the division is skipped.
    const float c = playheadIndexSurfer > 0 && span > 0 ? (playhead - prev.time) / span : 1;

    if (!ghostMode) {
        Log::Error("Playback engine doesn't work except in ghost mode!");
        return;
    }
    if (!surfer_ || !wave_) return;
    // Only a playhead that has moved forward blends; one that stands still or jumps back shows
    // prev as recorded.
    Pose(prev, next, c, playhead > lastPlayhead_ && allowInterpolation);
    lastPlayhead_ = playhead;
    if (playbackManager_) playbackManager_->SetGhostAlpha(FadeTarget());
}

void RecordingData::Pose(const SurferEvent& prev, const SurferEvent& next, float c, bool blend) {
    // At 0 every mix below yields prev alone, so both cases share the same code.
    const float k = blend ? c : 0;
    const float t = std::lerp(prev.waveT, next.waveT, k);
    const Vector3 crest = blend ? glm::mix(wave_->GetCrest(prev.waveT), wave_->GetCrest(next.waveT), k)
                                : wave_->GetCrest(prev.waveT);
    Vector3 position = crest + glm::mix(prev.positionRelativeToCrest, next.positionRelativeToCrest, k);
    // Replaces the z that came from the offset: the curve parameter, mapped through the live wave,
    // decides it instead.
    position.z = wave_->GetZ(t);
    surfer_->Object().SetPosition(position);
    surfer_->Pivot().SetRotation(blend ? Slerp(prev.rotation, next.rotation, k) : prev.rotation);
    surfer_->velocity = glm::mix(prev.velocity, next.velocity, k);

    Animator* animator = surfboardAnimator_.Get();
    if (!animator) return;
    animator->Play(prev.stateHash, 0, std::lerp(prev.animTime, next.animTime, k));
    // Holds the animator at the moment just set, so it doesn't run on between poses.
    animator->speed = 0;
    // Either sample or the playback's list may be the shortest, and the loop indexes all three.
    const size_t shared = std::min(SharedParamCount(prev), SharedParamCount(next));
    for (size_t i = 0; i < shared; ++i) {
        animator->SetFloat(animParametersToRecordIds[i], std::lerp(prev.animParams[i], next.animParams[i], k));
    }
}

size_t RecordingData::SharedParamCount(const SurferEvent& sample) const {
    return std::min(sample.animParams.size(), animParametersToRecordIds.size());
}

// A hidden pose gives 0 at any distance. Otherwise a ghost 4 from the player gets 0.4, and one 10
// or more away gets 1. The player's surfer is looked up until found, then kept.
float RecordingData::FadeTarget() {
    const bool visible = GetVisibility();
    if (!playerSurfer_) {
        if (SurfControllerNew* controller = Scenes::FindComponent<SurfControllerNew>()) {
            playerSurfer_ = controller->GetComponent<Surfer>();
        }
    }
    if (!playerSurfer_) return visible ? kAlphaWithoutPlayer : 0;
    if (!visible) return 0;
    const float d = glm::distance(playerSurfer_->Position(), surfer_->Position());
    return d < kFadeDistance ? d / kFadeDistance : 1;
}

// Without an animator there is no tag to hide the ghost by, so it counts as visible.
bool RecordingData::GetVisibility() const {
    const Animator* animator = surfboardAnimator_.Get();
    return !animator || !animator->CurrentState().IsTag(kNotSurfingTag);
}

}  // namespace driftline
