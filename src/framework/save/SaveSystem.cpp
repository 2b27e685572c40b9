/*
 * Runs the life of the save file from one component that survives scene loads. Requests and a
 * timer only set dirty_; OnFrame counts the wait and then has the save callbacks fill the records,
 * which are encoded and handed to the writer. The outcome is collected in a later frame or by
 * AwaitWrites, and a failure makes the state dirty again. Loading tries three files in turn and
 * copies the one that worked over others. Operations that touch the files directly first wait for
 * the writer, so that an older save can't land after them.
 */
#include "framework/save/SaveSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveWriter.h"

namespace driftline {
namespace {

constexpr float kSaveWaitSeconds = 5;
/// Unscaled seconds between tries while writes fail: a full disk costs a try now and then, not one a frame.
constexpr float kFirstRetryPause = 5, kLongestRetryPause = 60;

Files::Path MainFile() {
    return Service<Device>().dataFolder / "savegame.dat";
}
Files::Path TemporaryFile() {
    return Service<Device>().dataFolder / "savegame.new.dat";
}
Files::Path BackupFile() {
    return Service<Device>().dataFolder / "savegame.dat.bak";
}

// Doubles with each failure in a row: 5, 10, 20 and 40 seconds, then 60 instead of 80. Expects at
// least 1.
float RetryPause(int failedWrites) {
    return std::min(kFirstRetryPause * std::exp2(static_cast<float>(failedWrites - 1)), kLongestRetryPause);
}

/// Whole or not at all: the new file is written beside the main one and renamed over it, and a load falls back on the
/// new file when the main one is missing.
SaveWriter::Write FileWriter() {
    // The paths are worked out here and copied in, so the writer's thread needn't ask for them.
    // The Files service is held by reference and must outlive the writer.
    return [&files = Service<Files>(), temporary = TemporaryFile(), main = MainFile()](std::span<const uint8_t> bytes) {
        files.Replace(main, bytes, temporary);
    };
}

/// Runs `work`; a failure is logged behind `failureText` and gives false.
template <class Work>
bool Attempt(std::string_view failureText, Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", failureText, error.what());
        return false;
    }
}

void CopyOver(const Files::Path& source, std::initializer_list<Files::Path> targets, std::string_view failureText) {
    Attempt(failureText, [&] {
        // A missing source makes value() throw, which Attempt logs. The result of a load doesn't
        // depend on these copies.
        const Bytes bytes = Service<Files>().Read(source).value();
        for (const Files::Path& target : targets) Service<Files>().Replace(target, bytes);
    });
}

}  // namespace

REGISTER_COMPONENT(SaveSystem, ForceSave, ForceDeleteBtn)

SaveSystem* SaveSystem::Instance() {
    if (!instance_) SceneObject::Create("SaveSystem").AddComponent<SaveSystem>();
    return instance_;
}

void SaveSystem::OnCreate() {
    // A second instance gets no writer, which OnFrame uses unchecked, so it is disabled before it
    // is destroyed.
    if (instance_) {
        SetEnabled(false);
        return Destroy(Object());
    }
    instance_ = this;
    lastSave_ = Time::UtcNow();
    writer_.emplace(FileWriter());
    Scenes::KeepAcrossLoads(Object());
}

void SaveSystem::OnStart() {
    timeOfLastSave_ = Time::Now();
    if (loadOnStart) Load(true);
}

void SaveSystem::OnFrame() {
    // Comes first, so that a write that has just failed sets retryAt_ before the test below.
    ConcludeEndedWrite();
    // The usual wait follows: with 10 here, a periodic save comes after 10 scaled seconds and
    // about 5 unscaled ones more.
    if (saveTimeInSeconds > 0 && Time::Now() - timeOfLastSave_ > saveTimeInSeconds) dirty_ = true;
    if (!dirty_) return;
    dirtyTime_ += Time::UnscaledDelta();
    if (dirtyTime_ > kSaveWaitSeconds && Time::UnscaledNow() >= retryAt_) RunDueSave();
}

void SaveSystem::RegisterLoadCallback(std::type_index type, LoadCallback function) {
    auto& callbacks = Instance()->loadCallbacks_;
    // Clears out entries whose callback has become empty. Several callbacks may share a type, but
    // the same pair is kept once.
    std::erase_if(callbacks, [](const auto& entry) { return !entry.second; });
    const std::pair entry(type, std::move(function));
    if (std::ranges::count(callbacks, entry) == 0) callbacks.push_back(entry);
}

void SaveSystem::RegisterSaveCallback(SaveCallback function) {
    if (!Instance()->saveCallbacks_.Contains(function)) Instance()->saveCallbacks_.Add(std::move(function));
}

void SaveSystem::RegisterStorageCallback(std::type_index type, LoadCallback loadFunction, SaveCallback saveFunction) {
    RegisterLoadCallback(type, std::move(loadFunction));
    RegisterSaveCallback(std::move(saveFunction));
}

void SaveSystem::RegisterNewGameCallback(NewGameCallback function) {
    Instance()->newGameCallback_ = std::move(function);
}

void SaveSystem::Save(float timeToSave) {
    Instance()->dirty_ = true;
    // Save(2) starts the count at -2, so it passes the 5 second mark after 7 seconds.
    Instance()->dirtyTime_ = -timeToSave;
}

bool SaveSystem::Save(std::span<const uint8_t> bytes) {
    SaveSystem& self = *Instance();
    // A save still on its way would land over this one.
    AwaitWrites();
    const bool saved = Attempt("[SS] Failed to save data: ", [&] { FileWriter()(bytes); });
    if (saved) {
        // Also drops a pending save, which would otherwise replace these bytes.
        self.MarkSaved(Bytes(bytes.begin(), bytes.end()));
        self.Conclude({.written = true});
    }
    return saved;
}

void SaveSystem::Flush() {
    if (!instance_) return;
    // Goes through RunDueSave, so a save that is switched off or not yet allowed is dropped here
    // as well.
    if (instance_->dirty_) instance_->RunDueSave();
    AwaitWrites();
}

void SaveSystem::AwaitWrites() {
    if (!instance_) return;
    // The wait must come first: only an ended write has an outcome to conclude.
    instance_->writer_->Wait();
    instance_->ConcludeEndedWrite();
}

// Skips the tests of RunDueSave, so it writes even with disableSave set or before a load. Setting
// validState_ also lets later saves through.
void SaveSystem::ForceSave() {
    validState_ = true;
    GatherAndWrite();
    AwaitWrites();
}

void SaveSystem::RunDueSave() {
    // A save that isn't allowed is dropped, not postponed: MarkClean restarts both the wait and
    // the periodic timer.
    disableSave || awaitsCloudCopy || !validState_ ? MarkClean() : GatherAndWrite();
}

void SaveSystem::GatherAndWrite() {
    SaveRecords records;
    if (!saveCallbacks_.HasHandlers()) return;
    // If one callback throws, nothing is encoded, so a file never holds just part of the records.
    if (!Attempt("[SS] Failed to gather data: ", [&] { saveCallbacks_.Raise(records); })) return;

    Attempt("[SS] Failed to save game: ", [&] {
        std::optional<Bytes> bytes = SaveFile::Encode(records);
        if (!bytes) return Log::Error("[SS] Failed to serialize object, save not done!");
        // Must precede the move below, which takes the bytes away. The state counts as saved from
        // here on, before the write has ended; if that fails, Conclude sets dirty_ again.
        writer_->Submit(*bytes);
        MarkSaved(std::move(*bytes));
    });
}

void SaveSystem::ConcludeEndedWrite() {
    if (const std::optional<SaveWriter::Outcome> outcome = writer_->TakeOutcome()) Conclude(*outcome);
}

void SaveSystem::Conclude(const SaveWriter::Outcome& outcome) {
    if (outcome.written) {
        failedWrites_ = 0;
        retryAt_ = 0;
        return Log::Info("[SS] Savegame done: {}", MainFile().string());
    }
    // Only the first failure in a row is logged. The count goes up before RetryPause uses it, so
    // the first pause is 5 seconds.
    if (failedWrites_++ == 0) Log::Error("[SS] Failed to save game: {}", outcome.failure);
    retryAt_ = Time::UnscaledNow() + RetryPause(failedWrites_);
    // The save is still to be made, with whatever has changed by the time of the next try.
    dirty_ = true;
}

void SaveSystem::MarkClean() {
    dirty_ = false;
    dirtyTime_ = 0;
    timeOfLastSave_ = Time::Now();
}

void SaveSystem::MarkSaved(Bytes bytes) {
    MarkClean();
    lastSave_ = Time::UtcNow();
    lastBytes_ = std::move(bytes);
}

bool SaveSystem::Load(bool allowNewgame) {
    SaveSystem& self = *Instance();
    // Lets the newest save reach the disk before it is read.
    AwaitWrites();
    self.validState_ = true;
    // A file is copied over the others only after it has loaded in full, so a damaged main file
    // can't replace a good backup.
    if (self.LoadFile(MainFile())) {
        CopyOver(MainFile(), {BackupFile()}, "[SS] Failed to save backup: ");
    } else if (self.LoadFile(BackupFile())) {
        CopyOver(BackupFile(), {MainFile()}, "[SS] Failed to rebuild main savefile again: ");
    } else if (self.LoadFile(TemporaryFile())) {
        CopyOver(TemporaryFile(), {MainFile(), BackupFile()}, "[SS] Failed to create backup file form .new file: ");
    } else {
        if (allowNewgame) {
            self.newGameCallback_();
            // Cleared after the callback, so saves requested while it sets up the new game are
            // dropped.
            self.dirty_ = false;
            self.dirtyTime_ = 0;
        }
        self.validState_ = allowNewgame;
        self.lastBytes_.reset();
        // False even when a new game has begun: the result tells only whether a file was loaded.
        return false;
    }
    self.lastSave_ = Time::UtcNow();
    return true;
}

// Succeeds only when the whole file decodes and no callback throws. Records before a failure have
// been delivered by then, so owners may receive them again from the next file and must accept a
// second record over the first.
bool SaveSystem::LoadFile(const Files::Path& path) {
    bool loaded = false;
    Attempt("[SS] Failed to load savegame: ", [&] {
        std::optional<Bytes> bytes = Service<Files>().Read(path);
        // A missing or empty file isn't logged as an error; Load just goes on to the next one.
        if (!bytes || bytes->empty()) return;
        SaveFile::Decode(*bytes, [this](const SaveData& record) {
            // Loops over a copy, since a callback may register others and so change the list. A
            // record without a callback is ignored.
            for (const auto& [type, callback] : std::vector(loadCallbacks_)) {
                if (type == typeid(record)) callback(record);
            }
        });
        // Runs after the callbacks, so a save they requested is dropped.
        MarkClean();
        lastBytes_ = std::move(bytes);
        loaded = validState_ = true;
    });
    return loaded;
}

void SaveSystem::DeleteSave(bool deletePlayerPrefs) {
    // Else a save on its way would bring the files back.
    AwaitWrites();
    if (instance_) instance_->lastBytes_.reset();
    for (const Files::Path& path : {MainFile(), TemporaryFile(), BackupFile()}) {
        // Each file has its own attempt, so one that can't be removed doesn't keep the rest.
        Attempt("[SS] Failed to delete save: ", [&] { Service<Files>().Remove(path); });
    }
    if (!deletePlayerPrefs) return;
    Preferences::DeleteAll();
    Service<Credentials>().DeleteAll();
}

const RecordClass* SaveSystem::GetClass(std::string_view className) {
    return RecordClass::Find(className);
}

// Before the first save or load this is the time at which the instance was set up.
DateTime SaveSystem::GetLastSave() {
    return Instance()->lastSave_;
}

// Unlike GetLastSave, this doesn't create the instance; without one there are no bytes. The same
// holds after DeleteSave or a load that found no usable file.
std::optional<Bytes> SaveSystem::GetLastSaveBinary() {
    return instance_ ? instance_->lastBytes_ : std::nullopt;
}

}  // namespace driftline
