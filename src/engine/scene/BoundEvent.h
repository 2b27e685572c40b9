#pragma once

#include <string>
#include <variant>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class DataReader;

using OperationArgument = std::variant<std::monostate, bool, float, std::string>;

/// True when a component of the object has registered that operation, or it is "SetActive".
bool HasOperation(const SceneObject& target, std::string_view operation);
/// Calls the operation on the first component that has it; logs an error when none does.
void CallOperation(SceneObject& target, std::string_view operation, const OperationArgument& argument = {});

/// An operation named in data: ["path", "Operation"] or ["path", "Operation", argument].
struct OperationBinding {
    /// `fallback` is passed when the binding has no argument of its own.
    void Call(const OperationArgument& fallback = {}) const;

    Ref<SceneObject> target;
    std::string operation;
    OperationArgument argument;
    REFLECT(OperationBinding, target)
};

void ReadValue(const DataReader& data, OperationArgument& argument);
void ReadValue(const DataReader& data, OperationBinding& binding);
/// One binding or a list of them.
void ReadValue(const DataReader& data, std::vector<OperationBinding>& bindings);

/// An event that data can bind operations to. They run before the handlers added by code.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        const Event<Args...>& handlers = *this;
        for (const OperationBinding& binding : bindings) {
            if constexpr (std::is_constructible_v<OperationArgument, Args...>) {
                binding.Call(OperationArgument(args...));
            } else {
                binding.Call();
            }
        }
        handlers.Raise(args...);
    }

    std::vector<OperationBinding> bindings;
    REFLECT(BoundEvent, bindings)
};

template <class... Args>
void ReadValue(const DataReader& data, BoundEvent<Args...>& event) {
    ReadValue(data, event.bindings);
}

}  // namespace driftline
