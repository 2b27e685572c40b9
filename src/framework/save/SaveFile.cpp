/*
 * Turns records into the bytes of the save file and back, by way of a registry of record classes.
 * Encode finds a record's class by its dynamic type and appends a block; Decode walks the blocks,
 * finds each class by its stored name and passes the record on. A class must be registered before
 * either can handle it.
 */
#include "framework/save/SaveFile.h"

#include <deque>

#include "engine/core/Log.h"

namespace driftline {
namespace {

using FormatterExtensions::QKDeserialize;
using FormatterExtensions::QKSerialize;

// Built on first use, since registrations run during static initialization, whose order between
// source files isn't fixed. A deque keeps the pointers from Find and Of valid when more classes
// are added.
std::deque<RecordClass>& RecordClasses() {
    static std::deque<RecordClass> classes;
    return classes;
}

template <class Key, class Field>
const RecordClass* FindClass(const Key& key, Field field) {
    const auto found = std::ranges::find(RecordClasses(), key, field);
    return found == RecordClasses().end() ? nullptr : &*found;
}

void WriteBlock(MemoryStream& stream, const RecordClass& recordClass, const SaveData& record) {
    QKSerialize(stream, recordClass.name);
    // A blank for the body's length. In a first block with a name of 6 bytes it fills 10 to 17 and
    // the body begins at 18; if the body ends at 118, the blank becomes 100.
    QKSerialize<int64_t>(stream, 0);
    const size_t begin = stream.Position();
    recordClass.write(stream, record);
    const size_t end = stream.Position();
    stream.Seek(begin - sizeof(int64_t));
    QKSerialize(stream, static_cast<int64_t>(end - begin));
    stream.Seek(end);
}

void ReadBlockBody(MemoryStream& stream, const RecordClass& recordClass,
                   const std::function<void(const SaveData&)>& deliver) {
    try {
        const size_t begin = stream.Position();
        if (const auto innerName = QKDeserialize<std::string>(stream); innerName != recordClass.name) {
            Log::Error("[SS] Can't parse class {}!", innerName);
            throw StreamError("a block holds a record of another class");
        }
        // The reader expects the class name as well, so the position goes back to it.
        stream.Seek(begin);
        // The record lives only until this call returns, so deliver must copy what it keeps.
        deliver(*recordClass.read(stream));
    } catch (const std::exception&) {
        Log::Error("[SS] Failed to load data block {}", recordClass.name);
        throw;
    }
}

}  // namespace

void RecordClass::Add(RecordClass recordClass) {
    RecordClasses().push_back(std::move(recordClass));
}

const RecordClass* RecordClass::Find(std::string_view name) {
    return FindClass(name, &RecordClass::name);
}

const RecordClass* RecordClass::Of(const SaveData& record) {
    return FindClass(std::type_index(typeid(record)), &RecordClass::type);
}

std::optional<Bytes> SaveFile::Encode(const SaveRecords& records) {
    MemoryStream stream;
    for (const auto& record : records) {
        const RecordClass* recordClass = RecordClass::Of(*record);
        if (!recordClass) return std::nullopt;
        WriteBlock(stream, *recordClass, *record);
    }
    return stream.Data();
}

void SaveFile::Decode(Bytes file, const std::function<void(const SaveData&)>& deliver) {
    MemoryStream stream(std::move(file));
    while (stream.Remaining() > 0) {
        const auto blockType = QKDeserialize<std::string>(stream);
        // Written as an int64: a negative length reads as a huge one and fails the next check.
        const auto bodyLength = QKDeserialize<uint64_t>(stream);
        if (bodyLength > stream.Remaining()) throw StreamError("a block is longer than the file");
        const size_t end = stream.Position() + bodyLength;
        if (const RecordClass* recordClass = RecordClass::Find(blockType)) {
            ReadBlockBody(stream, *recordClass, deliver);
        } else {
            Log::Warning("[SS] Unknown data type '{}' for deserialize!", blockType);
        }
        // Skips the body of an unknown class, and whatever a reader left unread.
        stream.Seek(end);
    }
}

}  // namespace driftline
