#pragma once

#include <typeindex>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveWriter.h"

namespace driftline {

struct RecordClass;

/// Decides when the save file is written and read, and passes records between it and their owners. The records are
/// gathered and encoded on the frame's thread and written on a thread of their own. Failures are logged and play goes
/// on; after a failed write the next try waits a while, longer with each failure in a row.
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
    /// Replaces the main file without loading it, once the saves on their way are written.
    static bool Save(std::span<const uint8_t> bytes);
    /// Makes a save that is waiting now, even during the pause after a failure, and returns once it is written or
    /// has failed.
    static void Flush();
    /// Returns once the saves on their way are written or have failed; starts none.
    static void AwaitWrites();
    /// Tries the main file, the backup and the temporary file. When none loads and no new game may start, nothing
    /// is saved until a later load.
    static bool Load(bool allowNewgame);
    /// With `deletePlayerPrefs`, the preferences and the protected credentials go too.
    static void DeleteSave(bool deletePlayerPrefs);

    static const RecordClass* GetClass(std::string_view className);
    /// UTC time of the last save or load.
    static DateTime GetLastSave();
    /// The file's bytes as the last save made them or the last load found them, though they may still be on their way
    /// to the disk.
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
    void ConcludeEndedWrite();
    void Conclude(const SaveWriter::Outcome& outcome);
    bool LoadFile(const Files::Path& path);
    void MarkClean();
    void MarkSaved(Bytes bytes);

    static inline Ref<SaveSystem> instance_;
    std::vector<std::pair<std::type_index, LoadCallback>> loadCallbacks_;
    Event<SaveRecords&> saveCallbacks_;
    NewGameCallback newGameCallback_;
    float timeOfLastSave_ = 0;
    bool dirty_ = false;
    /// Real seconds that the pending save has waited; negative during a requested delay.
    float dirtyTime_ = 0;
    DateTime lastSave_;
    std::optional<Bytes> lastBytes_;
    /// Made by the scene's one instance only.
    std::optional<SaveWriter> writer_;
    int failedWrites_ = 0;  ///< In a row.
    /// Unscaled time before which no due save is made, after a failed write.
    float retryAt_ = 0;
    /// Nothing is written before a load has run: that would replace the player's progress with defaults.
    bool validState_ = false;
};

}  // namespace driftline
