#pragma once

#include <typeindex>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveData.h"

namespace driftline {

struct RecordClass;

/// Decides when the save file is written and read, and passes records between it and their owners.
/// Failures are logged and play goes on.
class SaveSystem : public Component {
public:
    using LoadCallback = Callback<void(const SaveData&)>;
    using SaveCallback = Callback<void(SaveRecords&)>;
    using NewGameCallback = Callback<void()>;

    /// Made on first use when the scene has none.
    static SaveSystem* Instance();

    static void RegisterLoadCallback(std::type_index type, LoadCallback function);
    /// Registration order is the order of the blocks in the file.
    static void RegisterSaveCallback(SaveCallback function);
    static void RegisterStorageCallback(std::type_index type, LoadCallback loadFunction, SaveCallback saveFunction);
    static void RegisterNewGameCallback(NewGameCallback function);

    /// Asks for a save in `timeToSave` + 5 real seconds. Each request restarts the wait.
    static void Save(float timeToSave);
    /// Replaces the main file without loading it.
    static bool Save(std::span<const uint8_t> bytes);
    /// Writes a save that is waiting, now.
    static void Flush();
    /// Tries the main file, the backup and the temporary file. When none loads and no new game may start, nothing
    /// is saved until a later load.
    static bool Load(bool allowNewgame);
    /// With `deletePlayerPrefs`, the preferences and the protected credentials go too.
    static void DeleteSave(bool deletePlayerPrefs);

    static const RecordClass* GetClass(std::string_view className);
    /// UTC time of the last save or load.
    static DateTime GetLastSave();
    static std::optional<Bytes> GetLastSaveBinary();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override { Flush(); }

    // Developer commands
    void ForceSave();
    void ForceDeleteBtn() { DeleteSave(true); }

    /// Scaled seconds between periodic saves; 0 turns them off.
    float saveTimeInSeconds = 10;
    bool disableSave = false;
    bool loadOnStart = false;
    REFLECT(SaveSystem, saveTimeInSeconds, disableSave, loadOnStart)

    /// Due saves are dropped while the account's own has yet to arrive: a file written now would pass for it.
    bool awaitsCloudCopy = false;

private:
    void RunDueSave();
    void GatherAndWrite();
    bool LoadFile(const Files::Path& path);
    void MarkClean();
    void MarkSaved();

    static inline Ref<SaveSystem> instance_;
    std::vector<std::pair<std::type_index, LoadCallback>> loadCallbacks_;
    Event<SaveRecords&> saveCallbacks_;
    NewGameCallback newGameCallback_;
    float timeOfLastSave_ = 0;
    bool dirty_ = false;
    /// Real seconds that the pending save has waited; negative during a requested delay.
    float dirtyTime_ = 0;
    DateTime lastSave_;
    /// Nothing is written before a load has run: that would replace the player's progress with defaults.
    bool validState_ = false;
};

}  // namespace driftline
