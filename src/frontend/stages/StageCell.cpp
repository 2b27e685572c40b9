/*
 * Opens and closes one spot of the stage list and plays its padlock's release. A tap only raises a
 * request; SetCellSelected does the resizing, with one height tween for the background and one for
 * the mask, and the mask's end hides the rows or tells them that they can be seen. Unlocks work in
 * two steps: AnimateUnlock shows the lock and arms a flag, and BecameVisibleInScrollViewport
 * spends it to start UnlockCR.
 */
#include "frontend/stages/StageCell.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/StackLayoutGroup.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/stages/StageCellLevelRow.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kOpenThreshold = 300;
constexpr float kUnlockHold = 1, kUnlockSettle = 0.1f;

void RebuildParentList(const RectTransform& cell) {
    if (SceneObject* content = cell.Object().Parent()) {
        if (auto* rectangle = content->GetComponent<RectTransform>()) RebuildLayout(*rectangle);
    }
}

}  // namespace

REGISTER_COMPONENT(StageCell, CollectQuestRewardPressed, GoSurfBtnPressed, LockAnimationGo)

Sequence UnlockCR(Ref<Animator> anim, Ref<ParticleSystem> burst) {
    anim->SetBool("Animated", true);
    // Real seconds, so a paused or slowed game time doesn't hold up the padlock.
    co_await Wait::RealSeconds(kUnlockHold);
    if (burst) burst->Play();
    anim->SetBool("Locked", false);
    co_await Wait::RealSeconds(kUnlockSettle);
    anim->SetBool("Animated", false);
}

// Judged from the measured height, so during a tween the answer changes as the background passes
// 300.
bool StageCell::IsOpen() const {
    return bg->Size().y > kOpenThreshold;
}

// With four rows of 100, spacing 10, vertical padding 20 and 320 for the rest, this gives 30 + 20
// + 320 + 400 = 770.
float StageCell::OpenHeight() const {
    const int rows = levelsContainer->Object().ChildCount();
    const float gaps = levelsContainer->spacing * static_cast<float>(rows - 1);
    return gaps + levelsContainer->padding.Total(kVertical) + fullHeightWithoutLevels + eachLevelHeight * rows;
}

float StageCell::GetCellExtraOpenSize() const {
    return OpenHeight() - kClosedHeight;
}

void StageCell::SetCellSelected(bool open, bool shouldAnimate) {
    if (dropDownImage && dropDownSprites.size() >= 2) dropDownImage->sprite = dropDownSprites[open ? 1 : 0];
    const float height = open ? OpenHeight() : kClosedHeight;
    if (open) {
        levelsCanvas->alpha = 1;
        levelsCanvas->interactable = levelsCanvas->blocksRaycasts = true;
    }
    // shouldAnimate decides whether the parent list is laid out again on every update; the height
    // is tweened either way.
    TweenHeight(*bg, height, shouldAnimate, {});
    TweenHeight(*mask, height, false, [this, open] {
        // Closing hides the rows only now, so they stay visible while the mask shrinks over them.
        if (!open) {
            levelsCanvas->alpha = 0;
            levelsCanvas->interactable = levelsCanvas->blocksRaycasts = false;
            return;
        }
        for (StageCellLevelRow* row : levelsContainer->Object().GetComponentsInChildren<StageCellLevelRow>()) {
            row->ParentCellOpened();
        }
    });
}

void StageCell::TweenHeight(RectTransform& target, float height, bool rebuildList, std::function<void()> done) {
    TweenHandle& running = &target == bg.Get() ? bgTween_ : maskTween_;
    // The old tween would fight over the same height; the new one starts from wherever that left
    // it.
    if (running) running->Kill();
    const float from = target.sizeDelta.y;
    const Ref<RectTransform> rectangle = &target;
    running = Tweens::Float(*this, 0, 1, kPopSeconds, [this, rectangle, from, height](float t) {
        if (rectangle) rectangle->sizeDelta.y = from + (height - from) * popCurve.Evaluate(t);
    });
    // Linear, because popCurve already shapes the movement.
    running->ease = [](float t) { return t; };
    running->unscaledTime = true;
    if (rebuildList) running->onUpdate = [this] { RebuildParentList(*bg); };
    running->onComplete = std::move(done);
}

void StageCell::SetLockedState(bool locked) {
    anim->SetBool("Animated", false);
    anim->SetBool("Locked", locked);
    lockAnimator->SetBool("Unlocked", !locked);
    lockAnimator->SetBool("Unlock", false);
}

void StageCell::AnimateUnlock() {
    anim->SetBool("Locked", true);
    anim->SetBool("Animated", false);
    lockAnimator->SetBool("Unlocked", false);
    lockAnimator->SetBool("Unlock", false);
    shouldUnlockAnimWhenVisible = true;
}

void StageCell::BecameVisibleInScrollViewport() {
    Log::Info("CellBecameVisible: {}", spotData ? spotData->spotName : "");
    // Reading and clearing in one step lets a pending unlock play once, however often the cell
    // comes into view.
    if (!std::exchange(shouldUnlockAnimWhenVisible, false)) return;
    StartSequence(UnlockCR(anim, unlockPS));
}

void StageCell::LockAnimationGo() {
    Log::Info("Lock anim go!");
    lockAnimator->SetBool("Unlock", true);
}

void StageCell::OnPointerClick(const PointerEvent& event) {
    QKGridCell::OnPointerClick(event);
    if (spotData) OnSelectionStatusChanged.Raise(this, !IsOpen());
}

}  // namespace driftline
