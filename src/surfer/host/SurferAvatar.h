#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;
class CharacterPrefs;
class Renderer;

/// The person and the board that a surfer shows.
class SurferAvatar : public Component {
public:
    /// Rebuilds at once in somebody else's look, which is not checked against what the player owns.
    virtual void BuildOverride(const CharacterPrefs& prefs) = 0;

    virtual bool IsMale() const = 0;
    // Each may be null.
    virtual Animator* CurrentAnimator() = 0;
    virtual SceneObject* CurrentBoardObject() const = 0;
    virtual Renderer* BoardRenderer() const = 0;
};

}  // namespace driftline
