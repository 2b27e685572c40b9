#include "framework/save/SaveSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveFile.h"

namespace driftline {
namespace {

constexpr float kSaveWaitSeconds = 5;

Files::Path MainFile() {
    return Service<Device>().dataFolder / "savegame.dat";
}
Files::Path TemporaryFile() {
    return Service<Device>().dataFolder / "savegame.new.dat";
}
Files::Path BackupFile() {
    return Service<Device>().dataFolder / "savegame.dat.bak";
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
    if (instance_) {
        SetEnabled(false);
        return Destroy(Object());
    }
    instance_ = this;
    lastSave_ = Time::UtcNow();
    Scenes::KeepAcrossLoads(Object());
}

void SaveSystem::OnStart() {
    timeOfLastSave_ = Time::Now();
    if (loadOnStart) Load(true);
}

void SaveSystem::OnFrame() {
    if (saveTimeInSeconds > 0 && Time::Now() - timeOfLastSave_ > saveTimeInSeconds) dirty_ = true;
    if (!dirty_) return;
    dirtyTime_ += Time::UnscaledDelta();
    if (dirtyTime_ > kSaveWaitSeconds) RunDueSave();
}

void SaveSystem::RegisterLoadCallback(std::type_index type, LoadCallback function) {
    auto& callbacks = Instance()->loadCallbacks_;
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
    Instance()->dirtyTime_ = -timeToSave;
}

bool SaveSystem::Save(std::span<const uint8_t> bytes) {
    Files& files = Service<Files>();
    const bool saved = Attempt("[SS] Failed to save data: ", [&] { files.Write(TemporaryFile(), bytes); }) &&
                       Attempt("[SS] Failed to move save data: ", [&] { files.Rename(TemporaryFile(), MainFile()); });
    if (saved) Instance()->MarkSaved();
    return saved;
}

void SaveSystem::Flush() {
    if (instance_ && instance_->dirty_) instance_->RunDueSave();
}

void SaveSystem::ForceSave() {
    validState_ = true;
    GatherAndWrite();
}

void SaveSystem::RunDueSave() {
    disableSave || awaitsCloudCopy || !validState_ ? MarkClean() : GatherAndWrite();
}

void SaveSystem::GatherAndWrite() {
    SaveRecords records;
    if (!saveCallbacks_.HasHandlers()) return;
    if (!Attempt("[SS] Failed to gather data: ", [&] { saveCallbacks_.Raise(records); })) return;

    Attempt("[SS] Failed to save game: ", [&] {
        const std::optional<Bytes> bytes = SaveFile::Encode(records);
        if (!bytes) return Log::Error("[SS] Failed to serialize object, save not done!");
        Service<Files>().Write(TemporaryFile(), *bytes);
        Service<Files>().Rename(TemporaryFile(), MainFile());
        MarkSaved();
    });
}

void SaveSystem::MarkClean() {
    dirty_ = false;
    dirtyTime_ = 0;
    timeOfLastSave_ = Time::Now();
}

void SaveSystem::MarkSaved() {
    MarkClean();
    lastSave_ = Time::UtcNow();
    Log::Info("[SS] Savegame done: {}", MainFile().string());
}

bool SaveSystem::Load(bool allowNewgame) {
    SaveSystem& self = *Instance();
    self.validState_ = true;
    if (self.LoadFile(MainFile())) {
        CopyOver(MainFile(), {BackupFile()}, "[SS] Failed to save backup: ");
    } else if (self.LoadFile(BackupFile())) {
        CopyOver(BackupFile(), {MainFile()}, "[SS] Failed to rebuild main savefile again: ");
    } else if (self.LoadFile(TemporaryFile())) {
        CopyOver(TemporaryFile(), {MainFile(), BackupFile()}, "[SS] Failed to create backup file form .new file: ");
    } else {
        if (allowNewgame) {
            self.newGameCallback_();
            self.dirty_ = false;
            self.dirtyTime_ = 0;
        }
        self.validState_ = allowNewgame;
        return false;
    }
    self.lastSave_ = Time::UtcNow();
    return true;
}

bool SaveSystem::LoadFile(const Files::Path& path) {
    bool loaded = false;
    Attempt("[SS] Failed to load savegame: ", [&] {
        std::optional<Bytes> bytes = Service<Files>().Read(path);
        if (!bytes || bytes->empty()) return;
        SaveFile::Decode(std::move(*bytes), [this](const SaveData& record) {
            for (const auto& [type, callback] : std::vector(loadCallbacks_)) {
                if (type == typeid(record)) callback(record);
            }
        });
        MarkClean();
        loaded = validState_ = true;
    });
    return loaded;
}

void SaveSystem::DeleteSave(bool deletePlayerPrefs) {
    for (const Files::Path& path : {MainFile(), TemporaryFile(), BackupFile()}) {
        Attempt("[SS] Failed to delete save: ", [&] { Service<Files>().Remove(path); });
    }
    if (!deletePlayerPrefs) return;
    Preferences::DeleteAll();
    Service<Credentials>().DeleteAll();
}

const RecordClass* SaveSystem::GetClass(std::string_view className) {
    return RecordClass::Find(className);
}

DateTime SaveSystem::GetLastSave() {
    return Instance()->lastSave_;
}

std::optional<Bytes> SaveSystem::GetLastSaveBinary() {
    std::optional<Bytes> bytes;
    if (instance_) Attempt("[SS] Failed to read savegame: ", [&] { bytes = Service<Files>().Read(MainFile()); });
    return bytes;
}

}  // namespace driftline
