/*
 * Picks the encoding of a value from its type at compile time. QKSerialize and QKDeserialize hold
 * parallel chains of cases and call themselves for the value of an optional, the items of a
 * container and the fields of a class, so one call handles a nested value. A change to what one
 * writes needs the same change in what the other reads. The framing of texts, dates and classes is
 * left to the functions in detail.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Clock.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeTraits.h"
#include "engine/math/Color.h"
#include "framework/save/MemoryStream.h"

/// The encoding of values in the save file. Failures throw a StreamError.
///
/// Lists, tables, enumerations, texts, dates and reflected classes have encodings of their own. Numbers, colours
/// and classes with `static constexpr bool kSavedAsImage = true` are stored as their bytes in memory.
namespace driftline::FormatterExtensions {

// Declared ahead because ReadCollection calls QKDeserialize before its definition. The default for
// objName may be given only once, and stands here.
template <class T>
void QKSerialize(MemoryStream& stream, const T& obj, std::string_view objName = "<unknown>");
template <class T>
T QKDeserialize(MemoryStream& stream);

namespace detail {

// For a class without kSavedAsImage the last test counts as false instead of being an error.
template <class T>
concept StoredAsImage = std::is_arithmetic_v<T> || std::same_as<T, Color> || T::kSavedAsImage;

std::string NestedName(std::type_index type);
void WriteString(MemoryStream& stream, std::string_view text);
std::string ReadString(MemoryStream& stream);
void WriteDate(MemoryStream& stream, DateTime date);
DateTime ReadDate(MemoryStream& stream);
int ParseEnumNumber(std::string_view text);
[[noreturn]] void FailOnNull(std::string_view objName);

/// Writes the name and a blank end offset, and returns where that offset is.
size_t BeginField(MemoryStream& stream, std::string_view name);
void EndField(MemoryStream& stream, size_t offsetPosition);
void EndClass(MemoryStream& stream);
/// `readField` reads the value of the named field, or returns false when the class has no such field.
void ReadClass(MemoryStream& stream, std::string_view className,
               const std::function<bool(std::string_view)>& readField);

template <class T>
T ReadCollection(MemoryStream& stream) {
    T collection{};
    const size_t count = stream.ReadCount(sizeof(int32_t));
    for (size_t i = 0; i < count; ++i) {
        if constexpr (Table<T>) {
            const auto key = QKDeserialize<typename T::key_type>(stream);
            // Without this check the later value would silently replace the earlier one.
            if (collection.contains(key)) throw StreamError("a key is repeated");
            collection[key] = QKDeserialize<typename T::mapped_type>(stream);
        } else if constexpr (kIsArray<T>) {
            // Read even when there is no slot for it, so that the stream stays in step. Of five
            // items stored for an array of three, the last two are dropped; with two stored, the
            // third slot keeps its default.
            auto item = QKDeserialize<typename T::value_type>(stream);
            if (i < collection.size()) collection[i] = std::move(item);
        } else {
            collection.push_back(QKDeserialize<typename T::value_type>(stream));
        }
    }
    return collection;
}

}  // namespace detail

/// A class's name in the file: its `kSaveName` if it has one, else "Outer+Inner".
template <class T>
std::string ClassName() {
    // A class with a kSaveName can be renamed in the code and still find its stored records.
    if constexpr (requires { T::kSaveName; }) {
        return std::string(T::kSaveName);
    } else {
        return detail::NestedName(typeid(T));
    }
}

// The order of the cases matters: a string is also a sized range and a bool is also arithmetic, so
// their own cases must come first. Otherwise a text would be written character by character and a
// bool as its bytes in memory, not as an int32.
template <class T>
void QKSerialize(MemoryStream& stream, const T& obj, std::string_view objName) {
    if constexpr (kIsInstanceOf<T, std::optional>) {
        // The format has no mark for a missing value, so an empty optional ends the whole
        // serialization.
        if (!obj) detail::FailOnNull(objName);
        QKSerialize(stream, *obj, objName);
    } else if constexpr (std::same_as<T, std::string>) {
        detail::WriteString(stream, obj);
    } else if constexpr (std::ranges::sized_range<T>) {
        stream.WriteImage(static_cast<int32_t>(obj.size()));
        for (const auto& item : obj) QKSerialize(stream, item);
    } else if constexpr (kIsInstanceOf<T, std::pair>) {
        // An item of a table: ReadCollection reads the key first, too.
        QKSerialize(stream, obj.first);
        QKSerialize(stream, obj.second);
    } else if constexpr (std::is_enum_v<T>) {
        detail::WriteString(stream, EnumName(obj));
    } else if constexpr (std::same_as<T, DateTime>) {
        detail::WriteDate(stream, obj);
    } else if constexpr (std::same_as<T, bool>) {
        stream.WriteImage<int32_t>(obj);
    } else if constexpr (detail::StoredAsImage<T>) {
        stream.WriteImage(obj);
    } else {
        static_assert(Reflected<T> || std::is_polymorphic_v<T>, "this type needs REFLECT to be saved");
        detail::WriteString(stream, ClassName<T>());
        ForEachField<T>([&](std::string_view name, auto field) {
            const size_t offsetPosition = detail::BeginField(stream, name);
            QKSerialize(stream, obj.*field, name);
            detail::EndField(stream, offsetPosition);
        });
        detail::EndClass(stream);
    }
}

template <class T>
T QKDeserialize(MemoryStream& stream) {
    if constexpr (kIsInstanceOf<T, std::optional>) {
        return QKDeserialize<typename T::value_type>(stream);
    } else if constexpr (std::same_as<T, std::string>) {
        return detail::ReadString(stream);
    } else if constexpr (std::ranges::sized_range<T>) {
        return detail::ReadCollection<T>(stream);
    } else if constexpr (std::is_enum_v<T>) {
        const std::string text = detail::ReadString(stream);
        const std::optional<T> named = ParseEnum<T>(text);
        // A text that names no constant is taken as a number, as "3"; whether the enumeration has
        // a constant of that value isn't checked.
        return named ? *named : static_cast<T>(detail::ParseEnumNumber(text));
    } else if constexpr (std::same_as<T, DateTime>) {
        return detail::ReadDate(stream);
    } else if constexpr (std::same_as<T, bool>) {
        return stream.ReadImage<int32_t>() != 0;
    } else if constexpr (detail::StoredAsImage<T>) {
        return stream.ReadImage<T>();
    } else {
        // Fields that the file lacks keep the values of this fresh object. Fields are matched by
        // name, so their order in the file is free; if a name is stored twice, the later value
        // stays.
        T object{};
        detail::ReadClass(stream, ClassName<T>(), [&](std::string_view wanted) {
            bool found = false;
            ForEachField<T>([&](std::string_view name, auto field) {
                if (name != wanted) return;
                found = true;
                object.*field = QKDeserialize<std::remove_cvref_t<decltype(object.*field)>>(stream);
            });
            return found;
        });
        return object;
    }
}

/// The stored bytes of a value that is kept as an image.
template <detail::StoredAsImage T>
Bytes ToByteArray(const T& obj) {
    // A bool takes the int32 case of QKSerialize, so true gives the four bytes 1, 0, 0, 0.
    MemoryStream stream;
    QKSerialize(stream, obj);
    return stream.Data();
}

}  // namespace driftline::FormatterExtensions
