#pragma once

#include <array>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "run/spots/LevelInfo.h"

namespace driftline {

class Animator;
class Button;
class Image;
class ParticleSystem;
class Sprite;
class StageCell;
class TextLabel;

/// One stage inside an opened spot: its name, wave, stars, best score or rank, and the button that surfs it.
class StageCellLevelRow : public Component {
public:
    Ref<Button> button;
    Ref<TextLabel> buttonLabel;
    Ref<TextLabel> levelName;
    Ref<TextLabel> stageIndexLabel;
    std::vector<Ref<Image>> stars;  ///< Three.
    Ref<TextLabel> playerHighScore;
    Ref<TextLabel> multiplayerRankLabel;
    std::vector<AssetRef<Sprite>> starSprites;  ///< Empty, then earned.
    Ref<Image> waveTypeImage;
    Color starColor{1, 0.79f, 0.24f, 1};
    Ref<Image> headerImage;
    Ref<TextLabel> starsNeededToUnlockLabel;
    Ref<TextLabel> lockedStarsText;
    Ref<Animator> lockAnimator;  ///< Bools "Unlocked" and "Unlock".
    Ref<ParticleSystem> unlockPS;
    Ref<Animator> anim;  ///< Bools "Locked" and "Animated".
    REFLECT(StageCellLevelRow, button, buttonLabel, levelName, stageIndexLabel, stars, playerHighScore,
            multiplayerRankLabel, starSprites, waveTypeImage, starColor, headerImage, starsNeededToUnlockLabel,
            lockedStarsText, lockAnimator, unlockPS, anim)

    const LevelInfo* levelInfo = nullptr;
    Ref<StageCell> cell;
    bool shouldUnlockAnimWhenVisible = false;

    void GoSurfBtnPressed();
    void SetLockedState(bool unlocked);
    void AnimateUnlock();
    /// Plays a pending unlock now that the row can be seen.
    void ParentCellOpened();
    void LockAnimationGo();
    void SetStar(int index, bool active);

    void OnCreate() override;
};

}  // namespace driftline
