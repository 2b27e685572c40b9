#pragma once

#include "services/tutorial/TutorialEvent.h"

namespace driftline {

// Steps that replace the end conditions, the timeout and the HUD hints with a sequence of their own.

/// Ends a second after it starts; its end operations hand out the items.
class TutorialEvent_GiveItems : public TutorialEvent {
public:
    REFLECT_DERIVED(TutorialEvent_GiveItems, TutorialEvent)
    Sequence RunTutorial() override;
};

/// Shows its texts, then ends after five seconds when `textDismissTime` is above 0, or at once.
class TutorialEvent_JustText : public TutorialEvent {
public:
    float textDismissTime = 0;
    REFLECT_DERIVED(TutorialEvent_JustText, TutorialEvent, textDismissTime)
    Sequence RunTutorial() override;
};

/// Ends in the frame after the event is logged; loggings from before the start do not count.
class TutorialEvent_WaitEvent : public TutorialEvent {
public:
    std::string eventName;
    REFLECT_DERIVED(TutorialEvent_WaitEvent, TutorialEvent, eventName)
    Sequence RunTutorial() override;
};

}  // namespace driftline
