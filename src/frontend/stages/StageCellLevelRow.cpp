/*
 * Runs one stage's row inside an opened spot: its button, its padlock and its stars. A press is
 * passed on through the owning cell's event, so the row starts nothing itself. An unlock set up by
 * AnimateUnlock waits until the cell has finished opening and calls ParentCellOpened, which plays
 * the sequence shared with StageCell.
 */
#include "frontend/stages/StageCellLevelRow.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/stages/StageCell.h"

namespace driftline {

REGISTER_COMPONENT(StageCellLevelRow, GoSurfBtnPressed, LockAnimationGo)

void StageCellLevelRow::OnCreate() {
    if (button) button->onClick.Add(this, &StageCellLevelRow::GoSurfBtnPressed);
}

void StageCellLevelRow::GoSurfBtnPressed() {
    // Stage numbers count from 1 and the event's index from 0, so stage 3 sends 2.
    if (cell && levelInfo) cell->OnCellButtonClicked.Raise(cell, levelInfo->number - 1);
}

// True means unlocked here, the reverse of StageCell's parameter.
void StageCellLevelRow::SetLockedState(bool unlocked) {
    if (levelInfo) lockedStarsText->text = std::to_string(levelInfo->starsToUnlockLevel);
    buttonLabel->text = unlocked ? "Go Surf!" : "Locked";
    anim->SetBool("Animated", false);
    anim->SetBool("Locked", !unlocked);
    lockAnimator->SetBool("Unlocked", unlocked);
    lockAnimator->SetBool("Unlock", false);
    button->interactable = unlocked;
}

// Leaves the button and its label alone; a later SetLockedState(true) would drop the lock before
// the animation plays.
void StageCellLevelRow::AnimateUnlock() {
    anim->SetBool("Locked", true);
    anim->SetBool("Animated", false);
    lockAnimator->SetBool("Unlocked", false);
    lockAnimator->SetBool("Unlock", false);
    shouldUnlockAnimWhenVisible = true;
    Log::Info("setting to animate unlock: {}", levelInfo ? levelInfo->name : "");
}

void StageCellLevelRow::ParentCellOpened() {
    Log::Info("On Row BecameVisible: {} | shouldUnlockAnimate: {}", levelInfo ? levelInfo->name : "",
              shouldUnlockAnimWhenVisible);
    if (!std::exchange(shouldUnlockAnimWhenVisible, false)) return;
    StartSequence(UnlockCR(anim, unlockPS));
}

void StageCellLevelRow::LockAnimationGo() {
    Log::Info("Lock anim go!");
    lockAnimator->SetBool("Unlock", true);
}

void StageCellLevelRow::SetStar(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(stars.size()) || !stars[index]) return;
    Image& star = *stars[index];
    if (starSprites.size() >= 2) star.sprite = starSprites[active ? 1 : 0];
    // An unearned star gets plain white, which leaves its sprite untinted.
    star.color = active ? starColor : Color(1, 1, 1, 1);
}

}  // namespace driftline
