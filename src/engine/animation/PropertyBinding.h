#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/ComponentType.h"

namespace driftline {

/// An animated property found in the scene. It goes quiet once its object or component is destroyed.
class PropertyBinding {
public:
    /// Logs an error when a hand-written property isn't there; a skeleton may lack bones that its clips key.
    PropertyBinding(SceneObject& root, const AnimatedProperty& property);

    /// The value that it had when it was bound.
    Vector4 RestValue() const { return restValue_; }
    void Write(Vector4 value) const;

private:
    enum class Kind { Missing, Position, Euler, Quaternion, Scale, Active, Field };

    Kind Resolve(std::string_view name, bool isBone);
    Vector4 ReadWhole() const;
    void WriteField(Vector4 value) const;

    Ref<SceneObject> object_;
    Ref<Component> component_;
    FieldAddress field_;
    Kind kind_ = Kind::Missing;
    std::optional<int> lane_;  ///< Set when only one part of a vector or colour is driven.
    Vector4 restValue_{0};
};

}  // namespace driftline
