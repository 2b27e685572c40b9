/*
 * Ties one animated property to the scene value that it drives. The constructor strips a lane
 * letter off the name, resolves the rest to a kind (and, for component fields, an address) and
 * then records the rest value. Values of every kind travel as a Vector4, and Write uses the stored
 * kind to turn one back into a transform, flag or field. Nothing is looked up by name after
 * construction.
 */
#include "engine/animation/PropertyBinding.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace driftline {
namespace {

/// Takes a closing ".x" or ".a" off the name and returns its lane.
std::optional<int> TakeLane(std::string_view& name) {
    // An empty name searches for a space, which is not in the list, so it has no lane. Both
    // alphabets share one list, hence the modulo: "color.b" finds 6 and gives lane 2.
    const std::size_t letter = std::string_view("xyzwrgba").find(name.empty() ? ' ' : name.back());
    if (name.size() < 3 || name.end()[-2] != '.' || letter == std::string_view::npos) return std::nullopt;
    name.remove_suffix(2);
    return static_cast<int>(letter % 4);
}

/// In (-180, 180], so that a blend toward a small angle takes the short way.
Vector3 Signed(Vector3 degrees) {
    // 270 gives 270 - 360 * ceil(0.25) = -90, while 180 stays 180 and -180 becomes 180.
    return degrees - 360.0f * glm::ceil((degrees - 180.0f) / 360.0f);
}

/// A flag is on for the whole of a fade from or to a state that sets it.
bool IsOn(Vector4 value) {
    return value.x > 0;
}

}  // namespace

PropertyBinding::PropertyBinding(SceneObject& root, const AnimatedProperty& property)
    : object_(property.isBone ? root.FindDescendant(property.target) : root.Find(property.target)) {
    std::string_view name = property.name;
    lane_ = TakeLane(name);
    // This has to come before the rest value, because ReadWhole switches on the kind.
    if (object_) kind_ = Resolve(name, property.isBone);
    if (kind_ != Kind::Missing) {
        // A single lane's rest value is spread over all four, so it sits in x, where Write looks
        // for it.
        restValue_ = lane_ ? Vector4(ReadWhole()[*lane_]) : ReadWhole();
    } else if (!property.isBone) {
        Log::Error("The animator on {} finds no \"{}:{}\"", root.Path(), property.target, property.name);
    }
}

PropertyBinding::Kind PropertyBinding::Resolve(std::string_view name, bool isBone) {
    if (name == "position") return Kind::Position;
    if (name == "rotation") return isBone ? Kind::Quaternion : Kind::Euler;
    if (name == "scale") return Kind::Scale;
    if (name == "active") return Kind::Active;

    const std::size_t dot = name.find('.');
    for (const auto& component : object_->Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type || type->name != name.substr(0, dot)) continue;
        // The first component of the type wins, even when it has no such field; the kind is then
        // Missing.
        component_ = *component;
        field_ = type->locate(*component, name.substr(dot + 1));
        break;
    }
    return field_.flag || !field_.floats.empty() ? Kind::Field : Kind::Missing;
}

Vector4 PropertyBinding::ReadWhole() const {
    Vector4 value(0);
    switch (kind_) {
        case Kind::Missing: break;
        case Kind::Position: return {object_->LocalPosition(), 0};
        case Kind::Euler: return {Signed(object_->LocalEulerAngles()), 0};
        case Kind::Scale: return {object_->LocalScale(), 0};
        case Kind::Active: return Vector4(object_->IsActiveSelf() ? 1.0f : 0.0f);
        case Kind::Quaternion: {
            const Quaternion rotation = object_->LocalRotation();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        case Kind::Field:
            if (field_.flag) return Vector4(*field_.flag ? 1.0f : 0.0f);
            std::ranges::copy(field_.floats, &value.x);
    }
    return value;
}

void PropertyBinding::Write(Vector4 value) const {
    SceneObject* object = object_;
    // A field's address points into its component, so it must not be touched once the component is
    // gone.
    if (!object || (kind_ == Kind::Field && !component_)) return;
    if (lane_) {
        const float part = value.x;
        // The other lanes are read afresh on each write, so two bindings that drive position.x and
        // position.y don't undo each other.
        value = ReadWhole();
        value[*lane_] = part;
    }
    switch (kind_) {
        case Kind::Missing: break;
        case Kind::Position: object->SetLocalPosition(Vector3(value)); break;
        case Kind::Euler: object->SetLocalEulerAngles(Vector3(value)); break;
        // The constructor takes w first, while the Vector4 keeps it last.
        case Kind::Quaternion: object->SetLocalRotation(Quaternion(value.w, value.x, value.y, value.z)); break;
        case Kind::Scale: object->SetLocalScale(Vector3(value)); break;
        case Kind::Active: object->SetActive(IsOn(value)); break;
        case Kind::Field: WriteField(value); break;
    }
}

void PropertyBinding::WriteField(Vector4 value) const {
    if (field_.flag) *field_.flag = IsOn(value);
    std::copy_n(&value.x, field_.floats.size(), field_.floats.begin());
    // Called after the value is stored, so that the component reacts to the new one.
    component_->OnAnimated();
}

}  // namespace driftline
