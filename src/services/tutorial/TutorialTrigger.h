#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/Vector.h"
#include "frontend/menu/MenuPanel.h"
#include "run/spots/SurfSpot.h"

namespace driftline {

/// One start condition of a tutorial step. It holds no state: each test reads the game as it is now.
struct TutorialTrigger {
    enum class Type {
        PreviousTutorial, Event, PreviousTutorialDone, ObjectActive, ObjectInactive, SurfMode, GroupDone,
        TrickArrowsRange, AnyEvent, TimeRemaining, Beach, Panel, Heat, SwivelTime, Stage, Stars
    };
    REFLECT_NESTED_ENUM(Type, PreviousTutorial, Event, PreviousTutorialDone, ObjectActive, ObjectInactive, SurfMode,
                        GroupDone, TrickArrowsRange, AnyEvent, TimeRemaining, Beach, Panel, Heat, SwivelTime, Stage,
                        Stars)
    /// The clock of an event window: game time, unscaled time or the wall clock.
    enum class EventWindowType { Realtime, Unscaled, Normal };
    REFLECT_NESTED_ENUM(EventWindowType, Realtime, Unscaled, Normal)

    Type type = Type::PreviousTutorial;
    std::string prevEventId;        ///< A step's name.
    float timeSinceLastEvent = 0;   ///< Game seconds since the last step ended.
    std::string eventName;          ///< A leading '!' asks that the event did not happen.
    std::string objectName;         ///< Of a registered object.
    std::string surferState;        ///< A SurfMode's name.
    std::string groupName;
    Vector2 limits{0, 0};           ///< Of the timing arrows' value, both inclusive.
    std::vector<std::string> events;
    EventWindowType eventWindowType = EventWindowType::Realtime;
    float eventWindow = 5;          ///< Seconds.
    float timeRemaining = 80;       ///< Seconds of the heat.
    SurfSpot beach = SurfSpot::HOSSEGOR;
    MenuPanel panel = MenuPanel::MAIN_MENU;
    int heat = 0;                   ///< From 1.
    float swivelTime = 0;
    int stageId = 0;                ///< From 1.
    int nStars = 0;

    REFLECT(TutorialTrigger, type, prevEventId, timeSinceLastEvent, eventName, objectName, surferState, groupName,
            limits, events, eventWindowType, eventWindow, timeRemaining, beach, panel, heat, swivelTime, stageId,
            nStars)

    bool ShouldTrigger() const;
    /// Why it does not hold, for a step that logs its refusals.
    std::string DebugText() const;

private:
    bool IsEventInWindow(const std::string& name) const;
    bool PassesEventTest(const std::string& name) const;
};

}  // namespace driftline
