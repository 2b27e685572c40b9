#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "frontend/character/CharacterModelData.h"
#include "frontend/gear/GearGroupData.h"
#include "surfer/host/SurferAvatar.h"

namespace driftline {

/// Assembles a surfer's skeleton, hair, body and board from a look.
class CharacterVisuals : public SurferAvatar {
public:
    AssetRef<GearGroupData> gearData;
    AssetRef<CharacterModelData> modelData;
    Ref<SceneObject> surferHips;  ///< Every build replaces it by the reference model's node of the same name.
    Ref<SceneObject> surfboardRoot;
    Ref<SceneObject> holder;  ///< Parent of the hair and the body.
    AssetRef<AnimatorController> animController;
    /// The rig that the controller's clips were made for. The build takes its skeleton from the model catalogue.
    AssetRef<ModelFile> animAvatar;
    bool validate = true;  ///< Replaces what the player doesn't own before building.
    Ref<SceneObject> currentBoardObject;
    Ref<SkinnedMeshRenderer> hair;
    Ref<SkinnedMeshRenderer> body;
    Ref<Renderer> board;
    REFLECT(CharacterVisuals, gearData, modelData, surferHips, surfboardRoot, holder, animController, animAvatar,
            validate, currentBoardObject, hair, body, board)

    const BoardData* currentBoardData = nullptr;
    std::vector<Ref<SceneObject>> currentFinModels;
    std::optional<CharacterPrefs> overrideCharacterPrefs;  ///< In force instead of the player's look.
    /// Gives the player's look. While unset, the catalogue's default male look stands for it.
    Callback<CharacterPrefs*()> playerPrefs;
    /// Hides a rebuild behind a fade, and calls BuildChar(false) at its darkest. While unset, nothing fades.
    Callback<void()> fadeCharacter;

    /// Builds the current look, unless somebody has by then.
    void OnStart() override;
    /// Binds the animation to a skeleton that was built while the surfer was hidden.
    void OnEnable() override;

    void BuildChar(bool fade);
    void BuildCharBtn() { BuildChar(false); }
    /// Tells the gender shown; a gender is changed through the look, not here.
    void ToggleGenderBtn();
    CharacterPrefs& CurrentCharPrefs();

    // Each changes the current look and rebuilds with a fade.
    void SetSelectedGear(CharacterPrefs::GearType gearType, int gearID);
    void SetSelectedBoard(int boardID) { Select(&CharacterPrefs::boardID, boardID); }
    void SetSelectedHairStyle(int hairIndex) { Select(&CharacterPrefs::hairType, hairIndex); }
    void SetSelectedHairColor(Color hairColor) { Select(&CharacterPrefs::hairColor, hairColor); }
    void SetSelectedSkinColor(AssetRef<Texture> skinTexture) { Select(&CharacterPrefs::skinTexture, skinTexture); }

    void BuildOverride(const CharacterPrefs& prefs) override;
    bool IsMale() const override;
    Animator* CurrentAnimator() override { return GetComponent<Animator>(); }
    SceneObject* CurrentBoardObject() const override { return currentBoardObject; }
    Renderer* BoardRenderer() const override { return board; }

private:
    template <class T>
    void Select(T CharacterPrefs::*choice, const T& value) {
        CurrentCharPrefs().*choice = value;
        BuildChar(true);
    }

    void ReplaceSkeleton();
    void BuildHair(const CharacterPrefs& look);
    void BuildBody(const CharacterPrefs& look);
    void BuildBoard();
    SkinnedMeshRenderer& CreateModel(const ModelNode& node);
    /// Takes the controller away until the next frame, when it binds to the new skeleton.
    Sequence RebindAnimatorCR();

    bool rebindOnEnable_ = false;
};

}  // namespace driftline
