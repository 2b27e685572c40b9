#pragma once

#include <optional>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/animation/PropertyBinding.h"

namespace driftline {

/// One controller at work on one tree of objects.
class AnimatorPlayback {
public:
    std::vector<float> parameters;  ///< In the controller's order; flags and triggers are 0 or 1.
    std::vector<LayerPlayer> layers;

    AnimatorPlayback(AssetRef<AnimatorController> controller, SceneObject& root);

    /// Back to the first states, with every parameter zero.
    void Restart();
    /// Lets each layer take one transition, and spends the triggers that they used. True when any took one.
    bool TakeTransitions();
    /// Advances, writes the pose into the scene, then calls the events that it passed.
    void Play(float seconds);
    /// Advances the layers' clocks alone and returns the events that they passed, none while settled.
    std::vector<const AnimationEvent*> Advance(float seconds);
    /// Whether the pose stays as last made, and no transition comes due, until a parameter changes.
    bool IsSettled() const;
    /// Writes the pose last made again, over whatever else has changed those properties since.
    void WriteLastPose() const;
    /// Gives every property the value that it had before it was first animated.
    void RestoreScene() const;

private:
    /// Notes what the pose depends on now. True when nothing that it depends on has changed since it was last made
    /// with nothing in it moving, so that the pose made then is the pose now.
    bool PoseStands();
    void WritePose();

    AssetRef<AnimatorController> controller_;
    Ref<SceneObject> root_;
    AnimationPose pose_;
    std::vector<PropertyBinding> bindings_;  ///< Empty until the first pose, when the tree is sure to be whole.
    bool posedStill_ = false;  ///< The last pose was made with every layer still, from the values below.
    std::vector<LayerPlayer::Stillness> posedLayers_;
    std::vector<float> posedParameters_;
};

}  // namespace driftline
