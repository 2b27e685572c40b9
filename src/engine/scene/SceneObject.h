#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace driftline {

/// A node of the scene tree: a name, a transform, components and children. Its parent owns it.
/// Searches are depth first, in child order.
class SceneObject final : public Referable {
public:
    /// Makes an empty, active object as the last child of `parent`, or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // Activity
    bool IsActiveSelf() const { return activeSelf_; }
    /// It and all its ancestors are active.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // Tree
    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// The live list: don't add, move or remove children while walking it.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }
    /// Also true for itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows "Child/Grandchild", where "." and ".." work as in file paths.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindDescendant(std::string_view wantedName) const;
    /// "Top/Child/This", for messages.
    std::string Path() const;

    // Components
    /// Runs its OnCreate and OnEnable at once when the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    /// For a component whose fields must be set before it is created.
    template <class T>
    T& AddComponent(std::unique_ptr<T> component) {
        return static_cast<T&>(Attach(std::move(component), HooksOf<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// T may be a base class or an interface.
    template <class T>
    T* GetComponent() const;
    /// These include the object itself.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Transform relative to the parent
    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    // Transform in the world
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales; exact unless a parent is stretched and this is turned.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vector3 target, Vector3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
    Vector3 TransformPoint(Vector3 local) const { return driftline::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return driftline::TransformPoint(WorldToLocal(), world); }
    /// Changes whenever its world transform may have; lets a cache tell that it is stale.
    uint32_t TransformVersion() const;

private:
    friend class LifeCycle;
    friend class SceneBuilder;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component, ComponentHooks hooks);
    std::unique_ptr<SceneObject> Detach();
    void InvalidateWorldTransform();
    template <class T>
    void CollectComponents(bool includeInactive, std::vector<T*>& found) const;

    SceneObject* parent_ = nullptr;  ///< The world's hidden root for an object at the top.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// What GetComponent found for each type asked, absence included, since a dynamic cast costs a string compare
    /// per base class. Cleared whenever a component comes or goes.
    struct FoundComponent {
        const void* type;
        void* component;
    };
    mutable std::vector<FoundComponent> found_;
    bool activeSelf_ = true;
    bool active_ = true;
    bool persistent_ = false;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};
    mutable Matrix4 localToWorld_;
    mutable uint32_t transformVersion_ = 0;
    mutable bool worldStale_ = true;
};

/// Destroys at the end of the frame, or at the end of the frame in which the scaled `delay` runs out. Null is fine.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component);
inline void Destroy(SceneObject& object, float delay = 0) {
    Destroy(&object, delay);
}
/// Runs OnDisable and OnDestroy and makes every Ref absent at once.
void DestroyNow(SceneObject* object);

namespace detail {
/// One address per type, to key a cache by.
template <class T>
inline constexpr char kComponentType = 0;
}  // namespace detail

template <class T>
T* SceneObject::GetComponent() const {
    const void* type = &detail::kComponentType<T>;
    for (const FoundComponent& found : found_) {
        if (found.type == type) return static_cast<T*>(found.component);
    }
    T* match = nullptr;
    for (const auto& component : components_) {
        if ((match = dynamic_cast<T*>(component.get()))) break;
    }
    found_.push_back({type, match});
    return match;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (T* match = GetComponent<T>()) return match;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* match = child->GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectComponents(bool includeInactive, std::vector<T*>& found) const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) {
        if (includeInactive || child->activeSelf_) child->CollectComponents(includeInactive, found);
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectComponents(includeInactive, found);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    if (T* match = GetComponent<T>()) return match;
    return parent_ ? parent_->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return Object().GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return Object().GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return Object().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return Object().GetComponentInParent<T>();
}

}  // namespace driftline
