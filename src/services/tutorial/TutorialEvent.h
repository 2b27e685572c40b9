#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"
#include "services/tutorial/TapDisplay.h"
#include "services/tutorial/TutorialPositionLock.h"
#include "services/tutorial/TutorialTrigger.h"
#include "services/tutorial/UiDependency.h"

namespace driftline {

class BoxCollider2D;
class IngameUIManager;
class RectTransform;
class Sprite;
class Template;
class TutorialHiglightRect;

/// Told to close when a step that names its object starts.
class ITutorialDismiss {
public:
    virtual ~ITutorialDismiss() = default;
    virtual void TutorialDismiss() = 0;
};

/// One step of a tutorial, named by its object: when it may start, what it shows and locks while it runs, when it
/// is over and what it hands out at the end. The scheduler starts it; its own sequence ends it.
class TutorialEvent : public Component {
public:
    /// The scene in which the step may start: "MenuScene" or "GameplayScene".
    enum class TutorialType { Menus, InGame };
    REFLECT_NESTED_ENUM(TutorialType, Menus, InGame)
    enum class AutoFocusRect { None, BoxCollider, Custom, Button, HighlightTag };
    REFLECT_NESTED_ENUM(AutoFocusRect, None, BoxCollider, Custom, Button, HighlightTag)
    /// What a step does to a lock when it starts, and when it is dismissed: Begin locks and leaves it locked;
    /// Disable unlocks at both; StartAndStop locks, then unlocks.
    enum class LockState { Begin, Continue, Disable, StartAndStop };
    REFLECT_NESTED_ENUM(LockState, Begin, Continue, Disable, StartAndStop)

    struct Condition {
        enum class Type { WaitText, Time, Realtime, SurferSwivelTime, Event, SurferT };
        REFLECT_NESTED_ENUM(Type, WaitText, Time, Realtime, SurferSwivelTime, Event, SurferT)

        Type type = Type::WaitText;
        float time = 0;  ///< Seconds.
        std::string eventName;
        Vector2 surferTLimits{0, 1};  ///< Holds while the surfer's waveT is outside.
        std::string item;             ///< The text that a "Buy" event must carry.
        float startTime = 0;          ///< Set when the step starts, in the clock of the condition.
        REFLECT(Condition, type, time, eventName, surferTLimits, item)
    };

    struct Operation {
        enum class Type { GiveMoney, VirtualPurchase, TrickArrowTap };
        REFLECT_NESTED_ENUM(Type, GiveMoney, VirtualPurchase, TrickArrowTap)

        Type op = Type::GiveMoney;
        int money = 0;  ///< Only reported: the reward itself is the service's.
        std::string purchaseName;
        REFLECT(Operation, op, money, purchaseName)
    };

    struct InstancedTemplate {
        TutorialPositionLock::Location location = TutorialPositionLock::Location::RelativeToPlayer;
        AssetRef<Template> objectTemplate;  ///< Placed as the template has it.
        Vector3 offset{0};
        bool relativeOffset = false;
        Quaternion rotation{1, 0, 0, 0};
        REFLECT(InstancedTemplate, location, objectTemplate, offset, relativeOffset, rotation)
    };

    TutorialType type = TutorialType::InGame;
    bool isSubTutorial = false;
    bool debugTrigger = false;
    std::vector<std::string> buttonsRequired;
    std::vector<Ref<TutorialEvent>> subTutorials;
    std::vector<TutorialTrigger> triggers;
    std::vector<Ref<SceneObject>> dismissPanels;
    AutoFocusRect autoFocusRect = AutoFocusRect::None;
    Rect rect;  ///< In UI units.
    Ref<BoxCollider2D> rectCollider;
    std::string buttonName;
    std::string tagName;
    bool allowFocusRectTapEvent = false;
    TapDisplay::Mode showTapDisplay = TapDisplay::Mode::None;
    Ref<RectTransform> tapStartPosition;
    Ref<RectTransform> tapEndPosition;
    std::vector<UiDependency> uiCalls;
    bool pauseGame = false;
    bool swivelHint = false;
    bool cutbackHint = false;
    bool grabHint = false;
    std::string grabHintPosition;
    LockState timeLock = LockState::Continue;
    LockState scoreLock = LockState::Continue;
    LockState showtimeLock = LockState::Continue;
    LockState jumpLock = LockState::Continue;
    LockState trickLock = LockState::Continue;
    bool lockWaveLimits = false;
    Vector2 waveLimits{0, 1};
    bool keepWaveLimitOnDismiss = false;
    std::vector<InstancedTemplate> templates;
    bool keepTemplates = false;
    AssetRef<Sprite> helperImage;
    bool displayText = false;
    std::vector<std::string> texts;
    bool waitTap = true;
    bool keepText = false;
    Ref<RectTransform> dialogBoxPosition;
    float tutorialTimeout = 20;  ///< Real seconds; 0 or less waits for ever.
    std::vector<Condition> endConditions;
    std::vector<Operation> endOperations;

    // Set while the step runs.
    Ref<TapDisplay> tapDisplay;
    float prevTimescale = 1;
    Ref<IngameUIManager> ingameUI;

    /// Every object that steps have placed and not yet removed.
    static inline std::vector<Ref<SceneObject>> instancedTemplates;

    REFLECT(TutorialEvent, type, isSubTutorial, debugTrigger, buttonsRequired, subTutorials, triggers, dismissPanels,
            autoFocusRect, rect, rectCollider, buttonName, tagName, allowFocusRectTapEvent, showTapDisplay,
            tapStartPosition, tapEndPosition, uiCalls, pauseGame, swivelHint, cutbackHint, grabHint,
            grabHintPosition, timeLock, scoreLock, showtimeLock, jumpLock, trickLock, lockWaveLimits, waveLimits,
            keepWaveLimitOnDismiss, templates, keepTemplates, helperImage, displayText, texts, waitTap, keepText,
            dialogBoxPosition, tutorialTimeout, endConditions, endOperations)

    bool ShouldTrigger() const;
    /// The step's start effects, right before the scheduler runs its sequence.
    virtual void Init();
    /// Ends with Dismiss.
    virtual Sequence RunTutorial();
    /// Undoes what the step did and runs its end operations, which end it.
    void Dismiss();
    void Unpause();
    void DisplayTaps();
    static TutorialHiglightRect* GetHighlightRectByName(const std::string& name);
    /// The first active control of that name, which a `Button` focus rectangle shows.
    static const RectTransform* FindControl(const std::string& name);

    void OnCreate() override;

protected:
    void EndNow();

private:
    bool IsSceneRight() const;
    Sequence CallUIDependenciesCR();
    Sequence DisplayTapsAfterMoveAndTextCR();
    void ShowFocusRect() const;
    void ShowTexts() const;
    void StartRunEffects();
    void EndRunEffects();
    void ApplyLocks(bool atStart) const;
    void ValidateButtons() const;
    void StartConditions();
    bool ConditionHolds(const Condition& condition) const;
    bool AreConditionsMet() const;
    void RequestHudHints() const;
    void RunEndOperations();
    void GiveMoney(const Operation& operation);

    bool hasPaused_ = false;  // Only what this step paused is restored.
    float timeoutStart_ = 0;
};

}  // namespace driftline
