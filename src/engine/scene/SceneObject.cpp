/*
 * Keeps the scene tree: ownership, order, activity and lookup by path. Each object is owned by its
 * parent's child list, and those at the top by the hidden root, so moving an object means passing
 * its unique_ptr from one list to another. Changes that can affect activity end with a Refresh by
 * LifeCycle, which makes the component calls that follow from them. Destruction is handed to
 * LifeCycle as well.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Timeline.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scenes.h"

namespace driftline {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (!parent) parent = &Scenes::Root();
    SceneObject& object = *parent->children_.emplace_back(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object.layer = parent->layer;
    object.parent_ = parent;
    // A new object's own flag is true, so its activity equals its parent's.
    object.active_ = parent->active_;
    return object;
}

void SceneObject::SetActive(bool active) {
    // Only the object's own flag changes here; under an inactive parent it stays inactive as a
    // whole.
    if (std::exchange(activeSelf_, active) != active) Service<LifeCycle>().Refresh(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (!parent) parent = &Scenes::Root();
    if (parent == parent_) return;
    // Checked before anything is changed, so a refused move leaves the tree as it was.
    if (parent->IsWithin(*this)) throw std::logic_error("an object can't become its own descendant");

    // The world pose depends on the old parent and must be read before Detach.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    parent->children_.push_back(Detach());
    parent_ = parent;
    // Needed even if the local values stay the same, because the setters invalidate only on a
    // change.
    InvalidateWorldTransform();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(scale / parent->WorldScale());
    }
    // Comes last so that component calls see the new parent and pose.
    Service<LifeCycle>().Refresh(*this);
}

// The caller takes ownership; dropping the result destroys the object. It must have a parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto from = parent_->children_.begin() + SiblingIndex();
    // SetAsLastSibling passes the child count, which is clamped to the last index.
    const auto to = parent_->children_.begin() + Clamp(index, 0, parent_->ChildCount() - 1);
    if (from < to) {
        // Moving A to index 2 in A B C D rotates the first three into B C A D; the others keep
        // their order.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (step.empty() || step == ".") {
        next = const_cast<SceneObject*>(this);
    } else if (step == "..") {
        // Uses the raw parent, so "../Lamp" from an object at the top reaches another one there
        // through the hidden root.
        next = parent_;
    } else {
        // The first child of that name is taken, and a later namesake isn't tried if the rest of
        // the path fails.
        const auto child = std::ranges::find_if(children_, [&](const auto& c) { return c->name == step; });
        if (child != children_.end()) next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

SceneObject* SceneObject::FindDescendant(std::string_view wantedName) const {
    // A match deep under the first child wins over the second child itself.
    for (const auto& child : children_) {
        if (child->name == wantedName) return child.get();
        if (SceneObject* found = child->FindDescendant(wantedName)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, ComponentHooks hooks) {
    // A remembered absence would hide the new component from GetComponent.
    found_.clear();
    Component& attached = *components_.emplace_back(std::move(component));
    // Both must be set before Refresh, which may run the component's hooks at once.
    attached.object_ = this;
    attached.hooks_ = hooks;
    Service<LifeCycle>().Refresh(attached);
    return attached;
}

void Destroy(SceneObject* object, float delay) {
    // At time 12.5 with a delay of 2, the object falls due at 14.5.
    if (object) Service<LifeCycle>().DestroyAt(*object, Service<Timeline>().Now() + delay);
}

void Destroy(Component* component) {
    if (component) Service<LifeCycle>().DestroyLater(*component);
}

void DestroyNow(SceneObject* object) {
    Service<LifeCycle>().DestroyNow({object});
}

}  // namespace driftline
