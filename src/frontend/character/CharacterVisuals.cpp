/*
 * Turns the look in force into a built surfer. A setter writes one choice into that look and asks
 * for a build; the build checks ownership, completes a copy of the look, replaces the skeleton and
 * then adds hair, body and board. With a fade hook set, a faded request only calls the hook, and
 * nothing is rebuilt until the hook calls BuildChar(false). The animator is rebound last, because
 * its clips have to find the new bones.
 */
#include "frontend/character/CharacterVisuals.h"

#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/character/LookValidation.h"
#include "frontend/character/Outfit.h"

namespace driftline {

void CharacterVisuals::OnStart() {
    if (!body) BuildChar(false);
}

CharacterPrefs& CharacterVisuals::CurrentCharPrefs() {
    if (overrideCharacterPrefs) return *overrideCharacterPrefs;
    return playerPrefs ? *playerPrefs() : overrideCharacterPrefs.emplace(gearData->defaultMale);
}

bool CharacterVisuals::IsMale() const {
    if (overrideCharacterPrefs) return overrideCharacterPrefs->isMale;
    return !playerPrefs || playerPrefs()->isMale;
}

void CharacterVisuals::ToggleGenderBtn() {
    Log::Info("The surfer is {}", IsMale() ? "male" : "female");
}

void CharacterVisuals::BuildOverride(const CharacterPrefs& prefs) {
    // Stays off from here on, so the given look is shown as it is, whatever the player owns.
    validate = false;
    overrideCharacterPrefs = prefs;
    BuildChar(false);
}

void CharacterVisuals::SetSelectedGear(CharacterPrefs::GearType gearType, int gearID) {
    using enum CharacterPrefs::GearType;
    CharacterPrefs& look = CurrentCharPrefs();
    // A kind that this gender has no outfit for changes nothing in the look, though the rebuild
    // still runs.
    if (const std::optional<Outfit> outfit = Outfit::Of(look.isMale, gearType)) {
        (outfit->hasTee ? look.tShirt : look.*outfit->bottomId) = gearID;
        // Shorts keep a tee that is already chosen: with `tShirt` 4 the kind becomes
        // TEE_AND_SHORTS, with -1 it stays SHORTS.
        look.gearType = gearType == SHORTS && look.tShirt != -1 ? TEE_AND_SHORTS : gearType;
    }
    BuildChar(true);
}

void CharacterVisuals::BuildChar(bool fade) {
    if (fade && fadeCharacter) return fadeCharacter();

    // Validation writes into the look itself, so it has to run before the completed copy is taken.
    // The board comes back separately because the look's `boardID` isn't changed.
    const BoardData* ownedBoard = validate ? ValidateEquippedGear(CurrentCharPrefs(), *gearData) : nullptr;
    const CharacterPrefs look = gearData->CompleteLook(CurrentCharPrefs());
    currentBoardData = ownedBoard ? ownedBoard : gearData->GetBoard(look.boardID);
    ReplaceSkeleton();
    BuildHair(look);
    BuildBody(look);
    BuildBoard();
    // A hidden surfer runs no sequence: it binds once it shows.
    if (Object().IsActive()) {
        StartSequence(RebindAnimatorCR());
    } else {
        rebindOnEnable_ = true;
    }
}

void CharacterVisuals::OnEnable() {
    // Clearing the flag as it is read gives one rebind, however many builds ran while hidden.
    if (std::exchange(rebindOnEnable_, false)) StartSequence(RebindAnimatorCR());
}

Sequence CharacterVisuals::RebindAnimatorCR() {
    const Ref<Animator> animator = CurrentAnimator();
    if (!animator) co_return;
    // Read before the controller is taken away, so that the same state resumes at the same point
    // of its clip.
    const AnimatorStateInfo state = animator->CurrentState();
    animator->SetController(nullptr);
    co_await Wait::Frame();
    animator->SetController(animController);
    animator->Play(state.fullPathHash, 0, state.normalizedTime);
    animator->SetFloat("isMale", IsMale() ? 1 : -1);
}

REGISTER_COMPONENT(CharacterVisuals, BuildCharBtn, ToggleGenderBtn)

}  // namespace driftline
