/*
 * Follows a save through its whole life: owners hand over records, these are encoded and written
 * in the background, and a load decodes them and gives them back. Keeper plays a game object that
 * owns a Diary. Launch creates it and loads, so Restart followed by Launch imitates quitting and
 * starting again. Several tests set the file service's beforeChange hook to slow down or fail
 * changes on disk.
 */
#include "framework/save/SaveSystem.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "framework/save/SaveFile.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

// Has no fields, so its encoding is nothing but the framing around a record. kSaveName is the name
// written to the file.
struct EmptyRecord : SaveData {
    static constexpr std::string_view kSaveName = "NetworkManager_ChilliConnect+NetworkManagerSaveData";
};
REGISTER_SAVE_DATA(EmptyRecord)

enum class Tide { Low, High };
REFLECT_ENUM(Tide, Low, High)

struct Visit {
    std::string spot;
    std::vector<bool> stars;
    DateTime when;
    bool operator==(const Visit&) const = default;
    REFLECT(Visit, spot, stars, when)
};

struct Diary : SaveData {
    int coins = 0;
    std::vector<Visit> visits;
    OrderedMap<Tide, float> heights;
    // Starts as an empty text rather than no value, because a record with a missing value cannot
    // be saved.
    std::optional<std::string> note = "";
    REFLECT(Diary, coins, visits, heights, note)
};
REGISTER_SAVE_DATA(Diary)

struct Keeper : Component {
    void OnCreate() override {
        SaveSystem::RegisterStorageCallback(typeid(Diary), {this, &Keeper::Load}, {this, &Keeper::Save});
        SaveSystem::RegisterNewGameCallback({this, [this] { ++newGames; }});
    }
    // The cast is unchecked and relies on this method being registered for typeid(Diary).
    void Load(const SaveData& data) { diary = static_cast<const Diary&>(data); }
    void Save(SaveRecords& records) { records.push_back(std::make_unique<Diary>(diary)); }

    Diary diary;
    int newGames = 0;
};

class SaveSystemTest : public EngineTest {
protected:
    SaveSystemTest() { Launch(); }

    // The keeper comes first because its OnCreate registers the callbacks that Load then needs.
    void Launch() {
        keeper = SceneObject::Create("Keeper").AddComponent<Keeper>();
        SaveSystem::Instance()->saveTimeInSeconds = 0;
        SaveSystem::Load(true);
    }
    void SaveCoins(int coins) {
        keeper->diary.coins = coins;
        SaveSystem::Instance()->ForceSave();
    }
    // Returns -1 for a failed load, a number that no test saves.
    int LoadCoins() { return SaveSystem::Load(false) ? keeper->diary.coins : -1; }
    void FillDiary() {
        // The offset is 12 h 34 min 56.789 s, so the time has to keep its milliseconds.
        keeper->diary.visits = {{"J'Bay", {true, false}, Time::UtcNow() + std::chrono::milliseconds(45296789)}};
        // 7 is not a named Tide, so an unnamed value must survive the round trip too.
        keeper->diary.heights = {{Tide::High, 2.5f}, {static_cast<Tide>(7), 1}};
    }
    static Files::Path PathOf(const char* file) { return Service<Device>().dataFolder / file; }

    Ref<Keeper> keeper;
};

TEST_F(SaveSystemTest, AnEmptyRecordHasItsKnownBytes) {
    SaveRecords records;
    records.push_back(std::make_unique<EmptyRecord>());
    using namespace std::string_literals;
    // 0x33 is 51, the length of the name. The s suffix keeps the embedded zero bytes, at which a
    // plain C string would end.
    const std::string name = "\x33\0\0\0NetworkManager_ChilliConnect+NetworkManagerSaveData"s;
    // 0x46 is 70, which equals the bytes that follow those eight: 4 + 51 for the repeated name and
    // 4 + 11 for the end marker.
    EXPECT_EQ(AsText(*SaveFile::Encode(records)), name + "\x46\0\0\0\0\0\0\0"s + name + "\x0B\0\0\0"s + "EndOfStruct");
}

TEST_F(SaveSystemTest, ASaveStillWaitingAtQuitComesBackWhole) {
    EXPECT_EQ(keeper->newGames, 1);
    FillDiary();
    const Diary saved = keeper->diary;
    // The 60 seconds never pass, so quitting itself has to write the pending save.
    SaveSystem::Save(60);
    Restart();
    Launch();
    EXPECT_EQ(keeper->newGames, 0);
    EXPECT_EQ(keeper->diary.visits, saved.visits);
    EXPECT_EQ(keeper->diary.heights, saved.heights);
}

TEST_F(SaveSystemTest, EachRequestRestartsTheWait) {
    SaveSystem::Save(2);
    RunSeconds(1);
    // Even a request for 0 seconds is held for about five. Counted from the first request the wait
    // would be over at 5 seconds, but the check below runs at 5.9 and must still find nothing.
    SaveSystem::Save(0);
    RunSeconds(4.9f);
    EXPECT_FALSE(SaveSystem::GetLastSaveBinary());
    RunSeconds(10);
    // Writing happens in the background, so the log is counted only after it has finished.
    SaveSystem::AwaitWrites();
    EXPECT_EQ(log.Count("[SS] Savegame done: "), 1);
}

TEST_F(SaveSystemTest, AFailedWriteIsTriedAgainAfterAPauseThatGrowsAndIsLoggedOncePerStreak) {
    ExpectErrors();
    // Atomic because the hook runs during background writes while the test reads and changes these
    // values.
    std::atomic<bool> full = true;
    std::atomic<int> tries = 0;
    Service<Files>().beforeChange = [&] {
        if (!full) return;
        ++tries;
        throw std::system_error(ENOSPC, std::generic_category());
    };
    std::vector<float> triedAt;
    const auto runFor = [&](float seconds) {
        for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            const int before = tries;
            RunFrames();
            // Waiting in every frame means that a try is stamped with the time of the frame that
            // started it.
            SaveSystem::AwaitWrites();
            if (tries > before) triedAt.push_back(Time::UnscaledNow());
        }
    };
    const auto pauses = [&] {
        std::vector<float> between;
        // Gives the gaps between tries, one fewer than the tries, and then starts a new series.
        for (size_t i = 1; i < triedAt.size(); ++i) between.push_back(triedAt[i] - triedAt[i - 1]);
        triedAt.clear();
        return between;
    };
    using testing::ElementsAre;
    using testing::FloatNear;
    const auto near = [](float seconds) { return FloatNear(seconds, 0.05f); };

    SaveSystem::Save(0);
    // Tries fall at about 5, 10, 20, 40, 80 and 140 seconds: the pause doubles until it is capped
    // at 60. Six failures produce a single log entry.
    runFor(150);
    EXPECT_THAT(pauses(), ElementsAre(near(5), near(10), near(20), near(40), near(60)));
    EXPECT_EQ(log.Count("[SS] Failed to save game: "), 1);

    full = false;
    // The next try is at most 60 seconds away, so 61 are enough to see it succeed.
    runFor(61);
    EXPECT_EQ(log.Count("[SS] Savegame done: "), 1);

    // The success ended the streak: the next failure waits the shortest pause again, and is logged.
    full = true;
    SaveSystem::Save(0);
    runFor(11);
    EXPECT_THAT(pauses(), ElementsAre(near(5)));
    EXPECT_EQ(log.Count("[SS] Failed to save game: "), 2);
    // The hook refers to local variables, so it must be gone before they are.
    Service<Files>().beforeChange = nullptr;
}

TEST_F(SaveSystemTest, ASaveIsReadyToUploadAtOnceAndOnTheDiskOnceFlushed) {
    const auto coinsIn = [](const std::optional<Bytes>& file) {
        int coins = -1;
        if (file) SaveFile::Decode(*file, [&](const SaveData& record) { coins = static_cast<const Diary&>(record).coins; });
        return coins;
    };
    // A slow disk.
    Service<Files>().beforeChange = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    keeper->diary.coins = 7;
    SaveSystem::Save(0);
    RunSeconds(5.1f);
    // There is no wait for the disk here: the encoded bytes must be available even though file
    // changes are slowed down.
    EXPECT_EQ(coinsIn(SaveSystem::GetLastSaveBinary()), 7);

    keeper->diary.coins = 8;
    SaveSystem::Save(60);
    // Flush has to cut the 60 seconds short and also wait for the write, or the read below would
    // not find 8.
    SaveSystem::Flush();
    EXPECT_EQ(coinsIn(Service<Files>().Read(PathOf("savegame.dat"))), 8);
    EXPECT_EQ(SaveSystem::GetLastSaveBinary(), Service<Files>().Read(PathOf("savegame.dat")));
    Service<Files>().beforeChange = nullptr;
}

TEST_F(SaveSystemTest, AFailingOwnerOrAMissingValueLeavesTheFileAlone) {
    ExpectErrors();
    SaveCoins(1);
    // The missing note makes the whole save fail, so the 2 coins must not reach the file either.
    keeper->diary.note.reset();
    SaveCoins(2);
    EXPECT_TRUE(log.Contains("There is no type available (note)!"));
    EXPECT_EQ(LoadCoins(), 1);

    SceneObject& faulty = SceneObject::Create("Faulty");
    // One throwing owner spoils the save for all, since a file without its records would be
    // incomplete. Destroying that owner removes its callback, and saving works again.
    SaveSystem::RegisterSaveCallback({&faulty, [](SaveRecords&) { throw std::runtime_error("no"); }});
    SaveCoins(3);
    EXPECT_EQ(LoadCoins(), 1);
    DestroyNow(&faulty);
    SaveCoins(4);
    EXPECT_EQ(LoadCoins(), 4);
}

TEST_F(SaveSystemTest, WhicheverFileOperationFailsTheOldOrTheNewSaveLoads) {
    ExpectErrors();
    int failing = 0;
    // Each pass lets one more file change succeed before the failure; the loop ends with the first
    // pass in which nothing failed.
    for (bool failed = true; failed; ++failing) {
        SaveCoins(1);
        failed = false;
        Service<Files>().beforeChange = [&, left = failing]() mutable {
            // With failing at 2, two changes go through and the third throws. As failed stays
            // true, all later ones throw too, like a disk that remains full.
            failed |= left-- == 0;
            if (failed) throw std::system_error(ENOSPC, std::generic_category());
        };
        SaveCoins(2);
        // Loading while changes still fail must not lose the save either; the load after it runs
        // with a working disk.
        SaveSystem::Load(false);
        Service<Files>().beforeChange = nullptr;
        EXPECT_THAT(LoadCoins(), testing::AnyOf(1, 2)) << failing;
    }
    // Shows that at least five passes really failed. If the hook were never called, the loop would
    // end after one pass and prove nothing.
    EXPECT_GT(failing, 5);
}

TEST_F(SaveSystemTest, ADamagedMainFileIsRebuiltFromTheBackup) {
    ExpectErrors();
    SaveCoins(5);
    LoadCoins();
    const Bytes good = *SaveSystem::GetLastSaveBinary();
    // Covers an empty file and one that lacks its last byte. The second pass also shows that the
    // first recovery left something to recover from.
    for (const size_t length : {size_t{0}, good.size() - 1}) {
        Service<Files>().Write(PathOf("savegame.dat"), std::span(good).first(length));
        EXPECT_EQ(LoadCoins(), 5);
        EXPECT_EQ(SaveSystem::GetLastSaveBinary(), good);
    }
}

TEST_F(SaveSystemTest, TruncatedFilesAreRefusedAndMutatedOnesNeverCrash) {
    ExpectErrors();
    FillDiary();
    SaveCoins(5);
    const Bytes good = *SaveSystem::GetLastSaveBinary();
    const auto decodes = [](const Bytes& file) {
        try {
            SaveFile::Decode(file, [](const SaveData&) {});
            // Only a StreamError counts as a refusal; another exception leaves the lambda and
            // fails the test.
            return true;
        } catch (const StreamError&) {
            return false;
        }
    };
    ASSERT_TRUE(decodes(good));
    for (size_t i = 1; i < good.size(); ++i) {
        EXPECT_FALSE(decodes(Bytes(good.data(), good.data() + i))) << i;
        for (const int value : {0, 0x7F, 0xFF, Random::Range(0, 256)}) {
            Bytes mutated = good;
            mutated[i] = static_cast<uint8_t>(value);
            // The result is ignored because some changes, such as a different coin count, still
            // give a readable file.
            decodes(mutated);
        }
    }
}

}  // namespace
}  // namespace driftline
