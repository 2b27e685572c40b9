#pragma once

#include <array>
#include <exception>
#include <span>

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Logs what went wrong in a component, so that play goes on. A DataError is passed on: broken data ends the game.
void ReportFailure(const Component& component, const std::exception_ptr& failure);

/// Makes every call that the engine owes to components, and destroys them.
class LifeCycle : public EngineService {
public:
    /// Brings the component's create, enable and disable calls in line with its flags.
    void Refresh(Component& component);
    /// The same for trees whose activity may have changed.
    void Refresh(std::span<const Ref<SceneObject>> trees);
    void Refresh(SceneObject& tree) { Refresh(std::array{Ref<SceneObject>(tree)}); }

    void RunStarts();
    void RunSteps() { Run(steps_, &Component::OnStep); }
    void RunFrames() { Run(frames_, &Component::OnFrame); }
    void RunLateFrames() { Run(lateFrames_, &Component::OnLateFrame); }
    void RunQuit();

    void DestroyAt(SceneObject& object, double time) { doomedObjects_.push_back({object, time}); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    /// Every object gets its calls before any of them reads as absent.
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    /// Carries out the destructions that are due and frees what was destroyed.
    void CollectGarbage();

private:
    /// Those that run first, and those that asked to run last.
    using CallList = std::array<std::vector<Ref<Component>>, 2>;
    struct DoomedObject {
        Ref<SceneObject> object;
        double time;
    };

    static void Call(Component& component, void (Component::*hook)());
    static void Run(CallList& list, void (Component::*hook)());
    static void PropagateActivity(SceneObject& object, std::vector<Ref<Component>>& affected);
    static void ExpireTree(SceneObject& object);
    void Enlist(Component& component);
    void Dismiss(Component& component);
    void DestroyNow(Component& component);

    std::vector<Ref<Component>> unstarted_;
    CallList steps_, frames_, lateFrames_;
    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    /// Destroyed, but kept until the frame ends because their own code may still be running.
    std::vector<std::unique_ptr<Referable>> remains_;
};

}  // namespace driftline
