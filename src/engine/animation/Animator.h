#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class AnimatorPlayback;
class LayerPlayer;

/// Runs a controller's state machines on the bones or widgets under its object, after all OnFrame work. Deactivating
/// the object resets its states and parameters. Unknown names and layers, and parameters of another type, are ignored
/// when set and read as zero.
class Animator : public Component {
public:
    /// At 0 it holds its pose and takes no transition.
    float speed = 1;
    bool unscaledTime = false;
    AssetRef<AnimatorController> controller;  ///< Change it through SetController.
    REFLECT(Animator, speed, unscaledTime, controller)

    void OnEnable() override;
    void OnDisable() override;

    const AssetRef<AnimatorController>& Controller() const { return controller; }
    /// Another controller starts afresh; the same one plays on. May be null.
    void SetController(AssetRef<AnimatorController> other);
    /// Undoes what it animated, starts afresh, and looks its bones and widgets up again.
    void Rebind();

    void SetFloat(NameHash name, float value) { Set(name, Type::Float, value); }
    void SetInteger(NameHash name, int value) { Set(name, Type::Int, static_cast<float>(value)); }
    void SetBool(NameHash name, bool value) { Set(name, Type::Bool, value); }
    /// It stays set until a transition takes it.
    void SetTrigger(NameHash name) { Set(name, Type::Trigger, 1); }
    void ResetTrigger(NameHash name) { Set(name, Type::Trigger, 0); }
    float GetFloat(NameHash name) const { return Get(name, Type::Float); }
    int GetInteger(NameHash name) const { return static_cast<int>(Get(name, Type::Int)); }
    bool GetBool(NameHash name) const { return Get(name, Type::Bool) != 0; }

    /// Cuts to a state, by its name or its full path.
    void Play(NameHash state, int layer = 0, float normalizedTime = 0);
    /// During a fade, the state being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// During a fade, the state being entered.
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// -1 when there is none.
    int LayerIndex(NameHash name) const;
    void SetLayerWeight(int layer, float weight);

    /// The engine calls this once a frame with the frame's length.
    void Update(float seconds);

private:
    using Type = AnimatorParameter::Type;

    /// Null without a controller. Wakes it, as what it tells of its states must include the frames it slept through.
    AnimatorPlayback* Playback() const;
    /// The same without waking, for what sleep leaves as it is: its parameters and layer weights, which only wake it
    /// when they change, and whether it is in a fade, which a settled animator never is.
    AnimatorPlayback* Bound() const;
    LayerPlayer* FindLayer(int layer) const;
    float* FindParameter(NameHash name, Type type) const;
    void Set(NameHash name, Type type, float value);
    float Get(NameHash name, Type type) const;

    /// Plays the frames that it slept through, as they came, and stays awake until it settles again.
    void Wake() const;

    /// Made on first use, as parameters may be set before the object is ever active.
    mutable std::shared_ptr<AnimatorPlayback> playback_;
    /// While settled it only notes the length of each frame and writes its pose again, for the pose cannot change until
    /// it is next used.
    mutable bool asleep_ = false;
    mutable float asleepSpeed_ = 0;
    mutable std::vector<float> slept_;
};

}  // namespace driftline
