#pragma once

#include <array>
#include <type_traits>

namespace driftline {

/// True when T is an instance of the given class template.
template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class T>
concept Table = requires {
    typename T::mapped_type;
};

}  // namespace driftline
