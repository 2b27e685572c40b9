#pragma once

#include "framework/save/FormatterExtensions.h"
#include "framework/save/SaveData.h"

/// In the owner's source file: makes a record class known to the save file.
#define REGISTER_SAVE_DATA(Type) \
    static const bool BOOST_DESCRIBE_PP_CAT(kIsSaveData, __LINE__) = ::driftline::RecordClass::Register<Type>();

namespace driftline {

/// How to write and read one class derived from SaveData.
struct RecordClass {
    template <std::derived_from<SaveData> T>
    static bool Register() {
        Add({FormatterExtensions::ClassName<T>(), typeid(T),
             [](MemoryStream& stream, const SaveData& record) {
                 FormatterExtensions::QKSerialize(stream, static_cast<const T&>(record));
             },
             [](MemoryStream& stream) -> std::unique_ptr<SaveData> {
                 return std::make_unique<T>(FormatterExtensions::QKDeserialize<T>(stream));
             }});
        return true;
    }
    static void Add(RecordClass recordClass);
    static const RecordClass* Find(std::string_view name);
    static const RecordClass* Of(const SaveData& record);

    std::string name;
    std::type_index type;
    void (*write)(MemoryStream&, const SaveData&);
    std::unique_ptr<SaveData> (*read)(MemoryStream&);
};

/// The save file: one block per record, each its class name, its length and its fields.
namespace SaveFile {

/// Nothing when a record's class isn't registered; throws a StreamError when a value is missing.
std::optional<Bytes> Encode(const SaveRecords& records);
/// Hands over each record as soon as it is read. Throws when the file is damaged or `deliver` throws.
void Decode(Bytes file, const std::function<void(const SaveData&)>& deliver);

}  // namespace SaveFile
}  // namespace driftline
