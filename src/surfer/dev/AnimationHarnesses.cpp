/*
 * Drives an Animator by hand, for posing an avatar and for watching one trick. DoSurf stands the
 * avatar up once from its start sequence, then copies turn and lean into the animator each frame
 * and, once enableIK is set, puts the feet on their targets in the late frame. AnimationTest runs
 * one sequence per DoTest call: it brings the avatar to the surfing state if needed, then steps
 * the trick parameters on timers.
 */
#include "surfer/dev/AnimationHarnesses.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/RegisterComponent.h"
#include "surfer/body/SurferTypes.h"

namespace driftline {
namespace {

void Pin(SceneObject* foot, const SceneObject* target) {
    if (!foot || !target) return;
    foot->SetPosition(target->Position());
    foot->SetRotation(target->Rotation());
}

void DrawTarget(const SceneObject* target, Color color) {
    if (!target) return;
    // The marker is lifted by 0.01 along the target's own up, so it tilts with the target, and the
    // line runs one unit back down from it.
    const Vector3 sole = target->Position() + target->Up() * 0.01f;
    Gizmos::SetColor(color);
    Gizmos::DrawSphere(sole, 0.01f);
    Gizmos::DrawLine(sole, sole - target->Up());
}

}  // namespace

REGISTER_COMPONENT(DoSurf, StartAnimator, StopAnimator)
REGISTER_COMPONENT(AnimationTest, DoTest)
REGISTER_COMPONENT(PositionLog)

void DoSurf::OnStart() {
    animator_ = GetComponentInChildren<Animator>();
    Service<RenderWorld>().onDrawGizmos.Add(this, &DoSurf::DrawGizmos);
    StartSequence(StandUpCR());
}

Sequence DoSurf::StandUpCR() {
    // The avatar builds its look at its own start and gives its animator the controller again a frame later.
    do co_await Wait::Frame();
    while (!animator_->Controller());
    animator_->SetTrigger("LieOnBoard");
    co_await Wait::Seconds(0.1f);
    animator_->SetTrigger("Surf");
    co_await Wait::Seconds(1.5f);
    // The feet stay with the animation until here, 1.6 seconds after LieOnBoard; pinning them
    // sooner would hold them on the targets during the stand-up.
    enableIK = true;
}

void DoSurf::StartAnimator() {
    animator_->SetEnabled(true);
}

void DoSurf::StopAnimator() {
    animator_->SetEnabled(false);
}

void DoSurf::OnFrame() {
    animator_->SetFloat("Turns", turn);
    animator_->SetFloat("Leans", lean);
}

void DoSurf::OnLateFrame() {
    if (!enableIK) return;
    Pin(leftFoot, leftIK);
    Pin(rightFoot, rightIK);
}

void DoSurf::DrawGizmos() {
    DrawTarget(leftIK, {0, 1, 0, 1});
    DrawTarget(rightIK, {1, 1, 0, 1});
}

Sequence AnimationTest::TestCR() {
    const Ref<Animator> animator = GetComponentInChildren<Animator>();
    // An avatar that is already surfing skips the stand-up, so the test can be repeated without
    // lying down again.
    if (!animator->CurrentState().IsName("SurfingBlend")) {
        for (const char* name : {"Leans", "Turns", "SurfStance", "isMale"}) animator->SetFloat(name, 0);
        animator->SetTrigger("LieOnBoard");
        co_await Wait::Seconds(0.1f);
        animator->SetTrigger("Surf");
        co_await Wait::Seconds(0.1f);
        while (!animator->CurrentState().IsName("SurfingBlend")) co_await Wait::Frame();
    }
    Time::SetScale(slowMotion);
    animator->SetInteger("Trick", static_cast<int>(AerialType::BacksideKerup));
    animator->SetBool("Trick_Launch", true);
    co_await Wait::Seconds(launchTime);
    animator->SetBool("Trick_Launch", false);
    co_await Wait::Seconds(retriggerTime);
    // Launch drops between the two phases and rises again together with the air flag; with the
    // defaults the three waits add up to 1.5 seconds.
    animator->SetBool("Trick_Launch", true);
    animator->SetBool("Trick_IsAir", true);
    co_await Wait::Seconds(trickTime);
    animator->SetBool("Trick_Launch", false);
    animator->SetBool("Trick_IsAir", false);
    Time::SetScale(1);
}

}  // namespace driftline
