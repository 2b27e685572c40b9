/*
 * Binds operations named in data to scene objects and calls them by name. The readers turn a list
 * into OperationBinding values and reject an unknown target or name at load time. A later Call
 * goes through CallOperation, which looks the name up afresh on the target's components.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/assets/ReadData.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/LifeCycle.h"

namespace driftline {
namespace {

constexpr std::string_view kSetActive = "SetActive";

struct FoundOperation {
    Component* component = nullptr;
    const ComponentType::Operation* operation = nullptr;
};

// Takes the first match in component order, so a second component with the same operation is never
// reached; unregistered classes are passed over.
FoundOperation FindOperation(const SceneObject& target, std::string_view name) {
    for (const auto& component : target.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (const auto* operation = type ? type->operations.Find(name) : nullptr) return {component.get(), operation};
    }
    return {};
}

}  // namespace

bool HasOperation(const SceneObject& target, std::string_view operation) {
    return operation == kSetActive || FindOperation(target, operation).operation;
}

void CallOperation(SceneObject& target, std::string_view operation, const OperationArgument& argument) {
    if (const FoundOperation found = FindOperation(target, operation); found.operation) {
        try {
            (*found.operation)(*found.component, argument);
        } catch (...) {
            ReportFailure(*found.component, std::current_exception());
        }
    } else if (operation == kSetActive && std::holds_alternative<bool>(argument)) {
        target.SetActive(std::get<bool>(argument));
    } else {
        Log::Error("{} has no operation \"{}\"", target.Path(), operation);
    }
}

void OperationBinding::Call(const OperationArgument& fallback) const {
    if (target)
        CallOperation(*target, operation, std::holds_alternative<std::monostate>(argument) ? fallback : argument);
}

void ReadValue(const DataReader& data, OperationArgument& argument) {
    if (data.IsNull()) {
        argument = {};
    } else if (data.IsBool()) {
        argument = data.Bool();
    } else if (data.IsNumber()) {
        argument = data.Float();
    } else {
        argument = data.String();
    }
}

void ReadValue(const DataReader& data, OperationBinding& binding) {
    ReadData(data.At(0), binding.target);
    binding.operation = data.At(1).String();
    // With two entries the argument stays as it was, by default std::monostate, which makes Call
    // pass its fallback. An explicit null does the same.
    if (data.Size() > 2) ReadValue(data.At(2), binding.argument);
    if (!binding.target || !HasOperation(*binding.target, binding.operation)) {
        data.Fail(fmt::format("unknown operation \"{}\"", binding.operation));
    }
}

void ReadValue(const DataReader& data, std::vector<OperationBinding>& bindings) {
    bindings.clear();
    if (data.IsNull() || data.Size() == 0) return;
    // The first entry decides the form: ["door", "Open"] starts with a string and is one binding,
    // while [["door", "Open"], ["lamp", "SetActive", true]] starts with a list and gives two.
    if (!data.At(0).IsList()) return ReadValue(data, bindings.emplace_back());
    for (size_t i = 0; i < data.Size(); ++i) ReadValue(data.At(i), bindings.emplace_back());
}

}  // namespace driftline
