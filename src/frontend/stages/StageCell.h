#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/canvas/tween/Tweens.h"
#include "engine/core/Event.h"
#include "engine/math/KeyframeCurve.h"
#include "framework/ui/QKGridCell.h"

namespace driftline {

class Animator;
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class SurfSpotData;
class TextLabel;
class VerticalLayoutGroup;

/// One spot in the stage list. A tap opens it to show a row per stage.
class StageCell : public QKGridCell {
public:
    static constexpr int kClaimButton = 100;  ///< The index that OnCellButtonClicked gives the quest's claim button.
    static constexpr float kClosedHeight = 200;

    Ref<Image> spotImage;
    Ref<TextLabel> spotName, spotCountry;
    Ref<TextLabel> levelPercentage;
    Ref<TextLabel> levelLabel;
    Ref<TextLabel> starsToUnlockLabel;
    Ref<TextLabel> multiplayerRankLabel;
    Ref<Animator> lockAnimator;  ///< Bools "Unlocked" and "Unlock".
    Ref<ParticleSystem> unlockPS;
    Ref<Image> flagImage;
    Ref<Image> fillCircle;
    Ref<Image> dropDownImage;
    std::vector<AssetRef<Sprite>> dropDownSprites;  ///< Closed, then open.
    float fullHeightWithoutLevels = 320;
    float eachLevelHeight = 100;
    Ref<VerticalLayoutGroup> levelsContainer;
    Ref<CanvasGroup> levelsCanvas;
    KeyframeCurve popCurve;
    Ref<RectTransform> bg, mask;
    Ref<Animator> anim;                          ///< Bools "Locked" and "Animated".
    std::vector<Ref<Animator>> kelvaneLetters;  ///< Bool "Active", one per quest letter.
    Ref<Button> kelvaneCollectButton;
    Ref<Animator> questBtnAnim;  ///< Float "State": 1 collecting, 2 ready to claim, 3 claimed.
    Ref<TextLabel> questBtnLabel;
    REFLECT_DERIVED(StageCell, QKGridCell, spotImage, spotName, spotCountry, levelPercentage, levelLabel,
                    starsToUnlockLabel, multiplayerRankLabel, lockAnimator, unlockPS, flagImage, fillCircle,
                    dropDownImage, dropDownSprites, fullHeightWithoutLevels, eachLevelHeight, levelsContainer,
                    levelsCanvas, popCurve, bg, mask, anim, kelvaneLetters, kelvaneCollectButton, questBtnAnim,
                    questBtnLabel)

    AssetRef<SurfSpotData> spotData;
    /// The cell asks to be opened (true) or closed.
    Event<StageCell*, bool> OnSelectionStatusChanged;
    /// A stage's button (its position among the spot's stages) or the claim button.
    Event<StageCell*, int> OnCellButtonClicked;
    bool shouldUnlockAnimWhenVisible = false;

    bool IsOpen() const;
    void SetCellSelected(bool open, bool shouldAnimate);
    float GetCellExtraOpenSize() const;
    void SetLockedState(bool locked);
    void AnimateUnlock();
    void BecameVisibleInScrollViewport();
    void LockAnimationGo();
    void CollectQuestRewardPressed() { OnCellButtonClicked.Raise(this, kClaimButton); }
    void GoSurfBtnPressed(int index) { OnCellButtonClicked.Raise(this, index); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    float OpenHeight() const;
    void TweenHeight(RectTransform& target, float height, bool rebuildList, std::function<void()> done);

    TweenHandle bgTween_, maskTween_;
};

/// The sequence that lifts a padlock: shared by spots and stages.
Sequence UnlockCR(Ref<Animator> anim, Ref<ParticleSystem> burst);

}  // namespace driftline
