#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Sequence.h"

namespace driftline {

class SceneObject;

/// Which per-frame calls a component class wants, so that the others cost it nothing.
struct ComponentHooks {
    bool step = false;
    bool frame = false;
    bool lateFrame = false;
    bool runsLast = false;
};

/// Behaviour attached to a scene object, which owns it.
class Component : public Referable {
public:
    /// A class hides this with `true` to get its step and frame calls after all the others.
    static constexpr bool kRunsLast = false;

    /// Once, the first time its object is active. Its fields are read by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first step or frame.
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after OnCreate has run.
    virtual void OnDestroy() {}
    /// After an animator has written reflected fields.
    virtual void OnAnimated() {}
    /// When the player quits, before anything is destroyed.
    virtual void OnQuit() {}

    SceneObject& Object() const { return *object_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return live_; }

    // The same as on its object; defined in SceneObject.h.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Runs the sequence up to its first wait. It dies when the object is deactivated or destroyed. The handle is
    /// empty when it has ended already, or was refused because the object is inactive.
    SequenceHandle StartSequence(Sequence sequence);
    /// Leaves the handle set. A sequence may stop itself; it then ends at its next wait.
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    /// Calls `action` after scaled `seconds`, also while disabled or inactive, unless destroyed by then.
    SequenceHandle CallAfter(float seconds, std::function<void()> action);
    void CancelDelayedCalls();

private:
    friend class LifeCycle;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    ComponentHooks hooks_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
};

template <std::derived_from<Component> T>
constexpr ComponentHooks HooksOf() {
    using Inherited = void (Component::*)();
    // Written as requirements so that an override which isn't public counts too.
    constexpr bool noStep = requires {
        requires std::same_as<decltype(&T::OnStep), Inherited>;
    };
    constexpr bool noFrame = requires {
        requires std::same_as<decltype(&T::OnFrame), Inherited>;
    };
    constexpr bool noLateFrame = requires {
        requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
    };
    return {!noStep, !noFrame, !noLateFrame, T::kRunsLast};
}

}  // namespace driftline
