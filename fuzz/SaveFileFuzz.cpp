// Reads a save file: it must be refused or read, whatever the bytes.
#include "engine/Engine.h"
#include "framework/save/SaveFile.h"
#include "framework/save/MemoryStream.h"
#include "fuzz/FuzzMain.h"

using namespace driftline;

void FuzzOne(std::span<const std::uint8_t> input) {
    try {
        SaveFile::Decode(Bytes(input.begin(), input.end()), [](const SaveData&) {});
    } catch (const StreamError&) {
    }
}
