/*
 * Remembers the latest occurrence of each named event, with its wall-clock time, two game-clock
 * times and an optional payload, and answers whether it happened recently enough. The static calls
 * go through the one instance that survives scene loads; before it exists, recording does nothing
 * and queries find no event. OnCreate hands the save system two callbacks, through which the whole
 * event table is stored and restored. Tutorial progress is kept as ordinary events under prefixed
 * names.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

/// The game clocks start again at each launch, so loaded events count as this many seconds old.
constexpr float kAgeOfLoadedEvents = 10;
// These prefixes become part of the event names in the save file, so changing one would cut
// existing saves off from their tutorial events.
constexpr const char* kTutorialStart = "TutorialStart_";
constexpr const char* kTutorialDone = "TutorialDone_";

}  // namespace

REGISTER_COMPONENT(AnalyticsManager)
REGISTER_SAVE_DATA(AnalyticsManager::AnalyticsSaveData)

void AnalyticsManager::OnCreate() {
    // A second instance removes itself before it registers anything, so the first keeps its events
    // and its save callbacks.
    if (instance_) {
        Destroy(Object());
        return;
    }
    instance_ = this;
    Scenes::KeepAcrossLoads(Object());
    SaveSystem::RegisterStorageCallback(typeid(AnalyticsSaveData), {this, &AnalyticsManager::LoadSavegame},
                                        {this, &AnalyticsManager::SaveSavegame});
}

// Events are keyed by name alone: recording one again replaces its times and its payload, and no
// count or history is kept.
void AnalyticsManager::Record(std::string_view eventName, GameEventData payload) {
    if (!instance_) return;
    instance_->events_[std::string(eventName)] = {Time::LocalNow(), Time::Now(), Time::UnscaledNow(),
                                                  std::move(payload)};
}

void AnalyticsManager::RegisterEvent(std::string_view eventName) {
    Record(eventName, {});
}

void AnalyticsManager::RegisterEventWithInt(std::string_view eventName, int value) {
    Record(eventName, {.type = GameEventData::Type::Int, .iNumber = value});
}

void AnalyticsManager::RegisterEventWithFloat(std::string_view eventName, float value) {
    Record(eventName, {.type = GameEventData::Type::Float, .fNumber = value});
}

void AnalyticsManager::RegisterEventWithString(std::string_view eventName, std::string_view value) {
    Record(eventName, {.type = GameEventData::Type::String, .str = std::string(value)});
}

void AnalyticsManager::ResetEvent(std::string_view eventName) {
    if (instance_) instance_->events_.erase(eventName);
}

void AnalyticsManager::ResetAll() {
    if (instance_) instance_->events_.clear();
}

// The pointer leads into the live table, so use it at once and don't hold it while events are
// recorded, reset or loaded.
const AnalyticsManager::GameEvent* AnalyticsManager::Find(std::string_view eventName) {
    return instance_ ? instance_->events_.Find(eventName) : nullptr;
}

bool AnalyticsManager::IsEvent(std::string_view eventName) {
    return Find(eventName) != nullptr;
}

// Uses the wall clock, the one time that stays meaningful across launches. The tolerance is in
// seconds and exclusive: an event exactly 5 seconds old fails a tolerance of 5.
bool AnalyticsManager::IsEventDate(std::string_view eventName, float tolerance) {
    const GameEvent* event = Find(eventName);
    return event && std::chrono::duration<double>(Time::LocalNow() - event->lastTime).count() < tolerance;
}

// Measures age on Time::Now(), where IsEventUnscaled uses Time::UnscaledNow(). Loading a save
// resets both times, so for loaded events neither reflects the true age.
bool AnalyticsManager::IsEventRT(std::string_view eventName, float tolerance) {
    const GameEvent* event = Find(eventName);
    return event && Time::Now() - event->lastTimeRT < tolerance;
}

bool AnalyticsManager::IsEventUnscaled(std::string_view eventName, float tolerance) {
    const GameEvent* event = Find(eventName);
    return event && Time::UnscaledNow() - event->lastTimeUnscaled < tolerance;
}

const AnalyticsManager::GameEventData* AnalyticsManager::GetEventData(std::string_view eventName, float tolerance) {
    // The date check has already established that the event exists, so the second Find can be
    // dereferenced. Null means unknown or too old; an event recorded without a value yields an
    // empty payload.
    return IsEventDate(eventName, tolerance) ? &Find(eventName)->extraData : nullptr;
}

// Records the start locally, where it is saved and can be queried, and also reports it as a custom
// event.
void AnalyticsManager::TutorialStarted(const std::string& tutorialName) {
    RegisterEvent(kTutorialStart + tutorialName);
    RegisterAnalyticsCustomEvent("tutorial_start", {{"name", tutorialName}});
}

void AnalyticsManager::TutorialEnded(const std::string& tutorialName) {
    RegisterEvent(kTutorialDone + tutorialName);
    RegisterAnalyticsCustomEvent("tutorial_complete", {{"name", tutorialName}});
}

// Forgets both the start and the end locally; unlike the two calls above, it reports nothing.
void AnalyticsManager::TutorialReset(const std::string& tutorialName) {
    ResetEvent(kTutorialStart + tutorialName);
    ResetEvent(kTutorialDone + tutorialName);
}

void AnalyticsManager::SaveSavegame(SaveRecords& records) {
    auto record = std::make_unique<AnalyticsSaveData>();
    // The record gets its own copy of the table, so events recorded later don't alter it.
    record->events = events_;
    records.push_back(std::move(record));
}

void AnalyticsManager::LoadSavegame(const SaveData& data) {
    // The cast relies on the registration in OnCreate, which ties this callback to
    // AnalyticsSaveData. The loaded table replaces the current one, including events recorded
    // before the load.
    events_ = static_cast<const AnalyticsSaveData&>(data).events;
    for (auto& [name, event] : events_) {
        // With the clock at 3 the event is set to -7, so it passes a tolerance of 15 but not one
        // of 5. The wall-clock time keeps its saved value.
        event.lastTimeRT = Time::Now() - kAgeOfLoadedEvents;
        event.lastTimeUnscaled = Time::UnscaledNow() - kAgeOfLoadedEvents;
    }
    // Comes last, so that the tutorials work out their state from the loaded events.
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->UpdateTutorialState();
}

}  // namespace driftline
