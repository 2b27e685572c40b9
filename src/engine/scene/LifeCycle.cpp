/*
 * Turns changes of activity, enabling and destruction into hook calls on components. Refresh
 * compares a component's wanted state with its recorded one and calls what differs; newly live
 * components wait in unstarted_ until RunStarts enlists them for the per-frame lists that Run
 * walks. Destruction calls the hooks first, then expires references, and parks the memory in
 * remains_ until CollectGarbage ends.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/assets/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/Timeline.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SequenceScheduler.h"

namespace driftline {

// Logs a std::exception and returns; a DataError, or anything not derived from std::exception,
// travels on to the caller.
void ReportFailure(const Component& component, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        const ComponentType* type = ComponentType::Of(component);
        Log::Error("{} on {}: {}", type ? type->name : "Component", component.Object().Path(), error.what());
    }
}

void LifeCycle::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (...) {
        ReportFailure(component, std::current_exception());
    }
}

void LifeCycle::Refresh(Component& component) {
    const auto isPresent = [&] { return component.Object().active_ && !component.destroying_; };
    // The flag is set before the call, so a Refresh from within OnCreate can't create twice.
    if (isPresent() && !std::exchange(component.created_, true)) Call(component, &Component::OnCreate);

    // Presence is tested again because OnCreate may have deactivated or destroyed the component.
    const bool live = isPresent() && component.enabled_;
    if (live == std::exchange(component.live_, live)) return;
    // Being disabled and enabled again before the start queues it twice; started_ makes RunStarts
    // skip the second entry.
    if (live && !component.started_) unstarted_.emplace_back(component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::Refresh(std::span<const Ref<SceneObject>> trees) {
    // Every object changes state before any component hears, so that no call sees it half done.
    std::vector<Ref<Component>> affected;
    for (SceneObject* tree : trees) {
        if (tree) PropagateActivity(*tree, affected);
    }
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
        // Checked again since the hooks may have destroyed it. Delayed calls are of another kind
        // and go on.
        if (component && !component->Object().active_) component->StopAllSequences();
    }
}

void LifeCycle::PropagateActivity(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const bool active = object.activeSelf_ && object.parent_ && object.parent_->active_;
    // An unchanged object ends the descent: its children depend on its state, so theirs hasn't
    // changed through it either. Parents are listed before their children.
    if (active == std::exchange(object.active_, active)) return;
    for (const auto& component : object.components_) affected.emplace_back(component.get());
    for (const auto& child : object.children_) PropagateActivity(*child, affected);
}

void LifeCycle::RunStarts() {
    // By index, since a start may enable more.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // The exchange comes last, so a component disabled before its start stays unstarted and is
        // queued again when next enabled.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        Enlist(*component);
        Call(*component, &Component::OnStart);
    }
    unstarted_.clear();
}

void LifeCycle::Enlist(Component& component) {
    const ComponentHooks hooks = component.hooks_;
    // runsLast indexes the group, false for 0 and true for 1, and Run walks group 0 first.
    // Disabling doesn't remove an entry; Run skips it.
    if (hooks.step) steps_[hooks.runsLast].emplace_back(component);
    if (hooks.frame) frames_[hooks.runsLast].emplace_back(component);
    if (hooks.lateFrame) lateFrames_[hooks.runsLast].emplace_back(component);
}

void LifeCycle::Run(CallList& list, void (Component::*hook)()) {
    for (std::vector<Ref<Component>>& group : list) {
        bool hasGaps = false;
        // A component enabled by a hook goes to unstarted_, not into this group, so the loop's
        // iterators stay valid.
        for (Component* component : group) {
            hasGaps |= !component;
            if (component && component->live_) Call(*component, hook);
        }
        if (hasGaps) std::erase(group, nullptr);
    }
}

void LifeCycle::RunQuit() {
    const std::vector<Component*> all = Scenes::Root().GetComponentsInChildren<Component>(true);
    for (const bool runsLast : {false, true}) {
        for (Component* component : all) {
            const bool isDue = component->created_ && !component->destroying_ && component->hooks_.runsLast == runsLast;
            if (isDue) Call(*component, &Component::OnQuit);
        }
    }
}

void LifeCycle::Dismiss(Component& component) {
    if (std::exchange(component.destroying_, true)) return;
    // With destroying_ set, the component no longer counts as present: Refresh calls OnDisable if
    // it was live and can't call OnCreate.
    Refresh(component);
    if (component.created_) Call(component, &Component::OnDestroy);
}

void LifeCycle::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    for (SceneObject* object : objects) {
        if (!object) continue;
        for (Component* component : object->GetComponentsInChildren<Component>(true)) Dismiss(*component);
    }
    // A second loop, so that every OnDestroy runs while all the objects are still attached. An
    // object inside another listed one has expired with it and is skipped.
    for (SceneObject* object : objects) {
        if (!object) continue;
        ExpireTree(*object);
        remains_.push_back(object->Detach());
    }
}

void LifeCycle::ExpireTree(SceneObject& object) {
    object.Expire();
    object.active_ = false;
    for (const auto& component : object.components_) component->Expire();
    for (const auto& child : object.children_) ExpireTree(*child);
}

void LifeCycle::DestroyNow(Component& component) {
    Dismiss(component);
    component.Expire();
    auto& siblings = component.Object().components_;
    // Searched only after Dismiss, since its hooks may change the list.
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    remains_.push_back(std::move(*owner));
    siblings.erase(owner);
    component.Object().found_.clear();
}

void LifeCycle::CollectGarbage() {
    // The list is swapped out first; components doomed during the loop wait for the next
    // collection.
    for (Component* component : std::exchange(doomedComponents_, {})) {
        if (component) DestroyNow(*component);
    }
    const double now = Service<Timeline>().frameTime;
    // By index, since an OnDestroy may doom more.
    for (size_t i = 0; i < doomedObjects_.size(); ++i) {
        if (doomedObjects_[i].time <= now) DestroyNow({doomedObjects_[i].object});
    }
    std::erase_if(doomedObjects_, [](const DoomedObject& doomed) { return !doomed.object; });
    Service<SequenceScheduler>().DropFinished();
    // Freed last, so a component destroyed during its own hook keeps its memory until that hook
    // has returned.
    remains_.clear();
}

}  // namespace driftline
