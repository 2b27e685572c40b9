/*
 * Lets buttons change the live controller and surfer behind sc, and shows the results in labels.
 * The two influence labels are written only when their value is changed here, while the move delta
 * and wave speed are refreshed every frame, so sc and those labels must be assigned.
 */
#include "surfer/dev/KDXToolbar.h"

#include <fmt/format.h>
#include "engine/animation/Animator.h"
#include "engine/canvas/TextLabel.h"
#include "engine/scene/RegisterComponent.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/host/RunHost.h"

namespace driftline {
namespace {

constexpr float kExtraSeconds = 300;
constexpr float kLane = 8;

}  // namespace

REGISTER_COMPONENT(KDXToolbar, ChangeSwivelSpeed, ChangeCutbackSpeed, AddTime, MoveInWave, ToggleBar)

void KDXToolbar::ChangeSwivelSpeed(float value) {
    swivelSpeed->text = fmt::to_string(sc->touchDeltaSwivelInfluence += value);
}

void KDXToolbar::ChangeCutbackSpeed(float value) {
    cutbackSpeed->text = fmt::to_string(sc->touchDeltaCutbackInfluence += value);
}

void KDXToolbar::AddTime() {
    sc->surfer->Run().heatTimeRemaining += kExtraSeconds;
}

void KDXToolbar::MoveInWave(float value) {
    sc->surfer->waveT += value;
    // Zero has added nothing above, so it is free to mean the lane at distance 8.
    if (value == 0) sc->surfer->currentCrestDistance = kLane;
}

void KDXToolbar::ToggleBar() {
    if (Animator* animator = GetComponent<Animator>()) animator->SetBool("Open", !animator->GetBool("Open"));
}

void KDXToolbar::OnFrame() {
    moveDeltaX->text = fmt::to_string(sc->turnBack.lastBigDelta);
    waveTSpeed->text = fmt::to_string(sc->waveTSpeed);
}

}  // namespace driftline
