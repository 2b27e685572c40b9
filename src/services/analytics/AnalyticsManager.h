#pragma once

#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveData.h"
#include "services/analytics/AnalyticsService.h"

namespace driftline {

/// Remembers when each named game event last happened, which the tutorials go by, and sends analytics reports.
/// Without a manager the log takes nothing and its queries answer false.
class AnalyticsManager : public Component {
public:
    struct GameEventData {
        enum class Type { None, Int, Float, String };
        REFLECT_NESTED_ENUM(Type, None, Int, Float, String)

        Type type = Type::None;
        int iNumber = 0;
        float fNumber = 0;
        std::string str{};
        REFLECT(GameEventData, type, iNumber, fNumber, str)
    };

    struct GameEvent {
        DateTime lastTime;     ///< Local wall clock.
        float lastTimeRT = 0;  ///< Scaled game time.
        float lastTimeUnscaled = 0;
        GameEventData extraData;
        REFLECT(GameEvent, lastTime, lastTimeRT, lastTimeUnscaled, extraData)
    };

    struct AnalyticsSaveData : SaveData {
        OrderedMap<std::string, GameEvent> events;
        REFLECT(AnalyticsSaveData, events)
    };

    static AnalyticsManager* Instance() { return instance_; }

    // The event log.
    static void RegisterEvent(std::string_view eventName);
    static void RegisterEventWithInt(std::string_view eventName, int value);
    static void RegisterEventWithFloat(std::string_view eventName, float value);
    static void RegisterEventWithString(std::string_view eventName, std::string_view value);
    static void ResetEvent(std::string_view eventName);
    static void ResetAll();
    static bool IsEvent(std::string_view eventName);
    /// Logged less than `tolerance` seconds ago: by the wall clock, in game time, or in unscaled time.
    static bool IsEventDate(std::string_view eventName, float tolerance);
    static bool IsEventRT(std::string_view eventName, float tolerance);
    static bool IsEventUnscaled(std::string_view eventName, float tolerance);
    /// Null unless IsEventDate holds. Valid until the log next changes.
    static const GameEventData* GetEventData(std::string_view eventName, float tolerance);

    static void TutorialStarted(const std::string& tutorialName);
    static void TutorialEnded(const std::string& tutorialName);
    static void TutorialReset(const std::string& tutorialName);

    // Reports.
    static void RegisterScreen(const std::string& screenName);
    static void RegisterLevel(const std::string& levelName, int levelIndex, int stageIndex, bool isStart, bool isQuit);
    static void RegisterItemAcquired(const std::string& itemID, bool isPremium);
    /// Once per launch, and only for a player without stars.
    static void RegisterFirstInteraction();
    static void RegisterCoinsAcquired(int amount, const std::string& source);
    static void RegisterStarsAcquired(int amount, int levelIndex, int stageIndex);
    static void RegisterWebsiteVisit(const std::string& url);
    static void RegisterAppQuit(const std::string& fromScreen);
    /// How long a load of this type took, with what the machine is.
    static void RegisterLoading(const std::string& type, float time);
    static void RegisterUserRegistered(bool isMenuOpen);
    static void RegisterItemEquiped(const std::string& type, const std::string& itemID, const std::string& itemName);
    static void RegisterAnalyticsCustomEvent(std::string_view name, const AnalyticsService::Parameters& extraData = {});

    void OnCreate() override;
    /// Reports the screen that the player quit from.
    void OnQuit() override;

    REFLECT(AnalyticsManager)

private:
    static void Record(std::string_view eventName, GameEventData payload);
    static const GameEvent* Find(std::string_view eventName);
    void SaveSavegame(SaveRecords& records);
    void LoadSavegame(const SaveData& data);

    static inline Ref<AnalyticsManager> instance_;
    OrderedMap<std::string, GameEvent> events_;
    bool hasCompletedALevelSinceAppOpen_ = false;
    bool hasDoneFirstInteraction_ = false;
};

}  // namespace driftline
