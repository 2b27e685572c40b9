#include "frontend/stages/Globe.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/math/QKMath.h"

namespace driftline {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kChosenMarkerGrowth = 1.7f;  ///< The chosen spot's marker is this much larger than the others.

}  // namespace

REGISTER_COMPONENT(Globe)

Vector3 Globe::SurfacePoint(float latitude, float longitude) {
    // The sphere's texture starts at longitude -180, where the mesh starts at +x and runs toward +z.
    const float around = glm::radians(longitude + 180), up = glm::radians(latitude);
    return kRadius * Vector3(std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around));
}

void Globe::OnCreate() {
    for (GlobeData& entry : globeData) {
        if (!entry.pos) continue;
        markerScale_ = entry.pos->LocalScale();
        entry.pos->SetLocalPosition(SurfacePoint(entry.latitude, entry.longitude));
        entry.pos->SetLocalRotation(LookRotation(entry.pos->LocalPosition()));
        const Vector3 away = glm::normalize(entry.pos->LocalPosition() - sphere->LocalPosition());
        entry.dirToLookAt = glm::inverse(LookRotation(away, kUp));
    }
    rotToLookAt = Object().LocalRotation();
}

void Globe::OnDisable() {
    lookAtSpotRoutine = {};
}

void Globe::GoToSpot(SurfSpot spot) {
    const GlobeData* entry = GetGlobeData(spot);
    if (!entry) return;
    cachedSpot = spot;
    rotToLookAt = entry->dirToLookAt;
    for (const GlobeData& other : globeData) {
        if (other.pos) other.pos->SetLocalScale(markerScale_ * (&other == entry ? kChosenMarkerGrowth : 1.0f));
    }
    if (lookAtSpotRoutine) StopSequence(lookAtSpotRoutine);
    // Hidden, as it is for a moment after each change of screen, it can't turn: it is there when it shows.
    if (!Object().IsActive()) {
        sphere->SetLocalRotation(rotToLookAt);
        return OnMapStopped.Raise();
    }
    lookAtSpotRoutine = StartSequence(LookAtSpotCR());
}

Sequence Globe::LookAtSpotCR() {
    const Quaternion start = sphere->LocalRotation();
    float elapsed = 0;
    while (elapsed <= kTurnSeconds) {
        co_await Wait::EndOfFrame();
        const float eased = QKMath::EaseOutExpo(elapsed / kTurnSeconds, 0, 1, kTurnSeconds);
        sphere->SetLocalRotation(Slerp(start, rotToLookAt, eased));
        // Clamped to the end, and once more past it, so that the last frame shows the end exactly.
        elapsed = elapsed < kTurnSeconds ? std::min(elapsed + Time::Delta(), kTurnSeconds) : elapsed + Time::Delta();
    }
    sphere->SetLocalRotation(rotToLookAt);
    lookAtSpotRoutine = {};
    OnMapStopped.Raise();
}

void Globe::GoToIdentity() {
    if (lookAtSpotRoutine) StopSequence(lookAtSpotRoutine);
    lookAtSpotRoutine = {};
    rotToLookAt = Quaternion(1, 0, 0, 0);
    sphere->SetLocalRotation(rotToLookAt);
}

const Globe::GlobeData* Globe::GetGlobeData(SurfSpot spot) const {
    const GlobeData* found = nullptr;
    for (const GlobeData& entry : globeData) {
        if (entry.spot == spot) found = &entry;
    }
    return found;
}

Vector3 Globe::GetSpotWorldPosition() const {
    const GlobeData* entry = GetGlobeData(cachedSpot);
    return entry && entry->pos ? entry->pos->Position() : Object().Position();
}

}  // namespace driftline
