/*
 * Makes a component class usable through type-erased functions, so that scene code can create,
 * read, copy and animate it without knowing the class. REGISTER_COMPONENT runs RegisterComponent
 * during static initialization, which hands ComponentType a set of functions built for that class.
 * They take a plain Component and cast it statically, so each must be given a component of the
 * very type it was registered for. Fields are reached through ForEachField, and operations through
 * the wrappers that BindOperation makes.
 */
#pragma once

#include "engine/assets/ReadData.h"
#include "engine/scene/ComponentType.h"

/// In the class's source file: lets scenes name the component, and bind the listed public operations by name.
/// An operation takes nothing, or one bool, number, string or enumerator.
#define REGISTER_COMPONENT(Type, ...)                                                     \
    static const bool kIsRegistered##Type = ::driftline::detail::RegisterComponent<Type>( \
        #Type, {BOOST_DESCRIBE_PP_FOR_EACH(DRIFTLINE_OPERATION, Type __VA_OPT__(, ) __VA_ARGS__)});
// One table entry: for Door and Open it gives {"Open", BindOperation<Door>(&Door::Open)} and a
// comma.
#define DRIFTLINE_OPERATION(Type, operation) {#operation, ::driftline::detail::BindOperation<Type>(&Type::operation)},

namespace driftline::detail {

// The argument must hold the kind that T calls for. Numbers arrive as float, so an int parameter
// gets 2 from 2.7. Bool is tested first because it counts as arithmetic too.
template <class T>
T ConvertArgument(const OperationArgument& argument) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::get<bool>(argument);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(std::get<float>(argument));
    } else if constexpr (ReflectedEnum<T>) {
        return ParseEnum<T>(std::get<std::string>(argument)).value();
    } else {
        return std::get<std::string>(argument);
    }
}

// Owner differs from T when the operation is inherited, since &T::operation then has the base
// class's type; hence T is given explicitly and Owner deduced.
template <class T, class Result, class Owner, class... Arg>
ComponentType::Operation BindOperation(Result (Owner::*operation)(Arg...)) {
    // The pack below would pass the same argument to every parameter.
    static_assert(sizeof...(Arg) <= 1);
    return [operation](Component& component, [[maybe_unused]] const OperationArgument& argument) {
        (static_cast<T&>(component).*operation)(ConvertArgument<std::remove_cvref_t<Arg>>(argument)...);
    };
}

// A pointer to a const member function is a distinct type and needs its own overload.
template <class T, class Result, class Owner, class... Arg>
ComponentType::Operation BindOperation(Result (Owner::*operation)(Arg...) const) {
    return [operation](Component& component, [[maybe_unused]] const OperationArgument& argument) {
        (static_cast<T&>(component).*operation)(ConvertArgument<std::remove_cvref_t<Arg>>(argument)...);
    };
}

// For static member functions, which are plain function pointers and ignore the component.
template <class T, class Result, class... Arg>
ComponentType::Operation BindOperation(Result (*operation)(Arg...)) {
    return [operation](Component&, [[maybe_unused]] const OperationArgument& argument) {
        operation(ConvertArgument<std::remove_cvref_t<Arg>>(argument)...);
    };
}

// After a plain copy, references still point into the original tree. Those whose target was copied
// too are turned to its twin; null ones and those to objects outside the tree stay as they are.
template <class T>
void RemapReferences(T& value, const CloneMap& copies) {
    if constexpr (kIsInstanceOf<T, Ref>) {
        const auto copy = copies.find(dynamic_cast<const Referable*>(value.Get()));
        if (copy != copies.end()) value = dynamic_cast<decltype(value.Get())>(copy->second);
    } else if constexpr (Table<T>) {
        for (auto& entry : value) RemapReferences(entry.second, copies);
    } else if constexpr (kIsInstanceOf<T, std::vector> || kIsArray<T>) {
        // Numbers and enumerators can't hold references. The test also keeps out
        // std::vector<bool>, whose items can't bind to `auto&`.
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& item : value) RemapReferences(item, copies);
        }
    } else if constexpr (std::is_class_v<T>) {
        ForEachField<T>([&](std::string_view, auto field) { RemapReferences(value.*field, copies); });
    }
}

// Gives direct access to a field as a flag or a run of floats: a Vector3 of three floats yields 12
// / 4 = 3. Other types give an empty address.
template <class T>
FieldAddress AddressOf(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return {{}, &value};
    } else if constexpr (boost::mp11::mp_contains<std::tuple<float, Vector2, Vector3, Vector4, Color, Rect>, T>()) {
        return {{reinterpret_cast<float*>(&value), sizeof(T) / sizeof(float)}};
    } else {
        return {};
    }
}

template <class T>
bool RegisterComponent(std::string_view name, OrderedMap<std::string_view, ComponentType::Operation> operations) {
    const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    const auto read = [](const DataReader& data, Component& component) {
        // A ReadValue written for the class takes precedence over reading field by field.
        if constexpr (requires(T & self) { ReadValue(data, self); }) {
            ReadValue(data, static_cast<T&>(component));
        } else {
            ReadFields(data, static_cast<T&>(component));
        }
    };
    const auto copy = [](const Component& from, Component& to, const CloneMap& copies) {
        ForEachField<T>([&](std::string_view, auto field) {
            // The assignment yields the twin's field, so the remapping leaves the original
            // untouched.
            RemapReferences(static_cast<T&>(to).*field = static_cast<const T&>(from).*field, copies);
        });
    };
    const auto locate = [](Component& component, std::string_view wanted) {
        FieldAddress address;
        ForEachField<T>([&](std::string_view fieldName, auto field) {
            if (fieldName == wanted) address = AddressOf(static_cast<T&>(component).*field);
        });
        return address;
    };
    // An unknown field name makes `locate` return an empty address.
    ComponentType::Add({name, typeid(T), HooksOf<T>(), create, read, copy, locate, std::move(operations)});
    return true;
}

}  // namespace driftline::detail
