#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Inside a class: lists, in order, the fields that data files, clones, animation and the save file see (50 at most).
#define REFLECT(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())
/// The same for a class whose base lists fields too; those come first.
#define REFLECT_DERIVED(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())
/// After an enumeration at namespace scope: lists its enumerators, which data files then name.
#define REFLECT_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
/// The same inside a class.
#define REFLECT_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace driftline {

template <class T>
concept Reflected = boost::describe::has_describe_members<T>::value;

template <class T>
concept ReflectedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, pointerToMember)` for every listed field of T, inherited ones first.
template <class T, class Visitor>
void ForEachField(Visitor&& visit) {
    namespace describe = boost::describe;
    if constexpr (Reflected<T>) {
        boost::mp11::mp_for_each<describe::describe_bases<T, describe::mod_any_access>>(
            [&](auto base) { ForEachField<typename decltype(base)::type>(visit); });
        boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_any_access>>(
            [&](auto field) { visit(std::string_view(field.name), field.pointer); });
    }
}

/// The enumerator's name, or the decimal text of a value that names none.
template <ReflectedEnum E>
std::string EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <ReflectedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        if (name == enumerator.name) found = enumerator.value;
    });
    return found;
}

}  // namespace driftline
