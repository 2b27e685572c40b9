// A step's effects on a run, its end conditions and its dismissal.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/screen/QKCamerasManager.h"
#include "frontend/menu/CurrenciesBar.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/IngameUIManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"
#include "services/tutorial/DialogBox.h"
#include "services/tutorial/TutorialEvent.h"
#include "services/tutorial/TutorialHiglightRect.h"
#include "services/tutorial/TutorialManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

/// How recent an event must be to end a step.
constexpr float kEventEndWindow = 0.1f;
constexpr const char* kCoinRewardName = "TUTORIAL_BOARD_COINS";
/// Where granted coins fly from, in fractions of the reference resolution.
constexpr Vector2 kCoinOrigin{0.5f, 0.3f};

// Gives null when the run has no surfer, even if a controller is still set, so callers need just
// one check.
SurfControllerNew* RunController(const GameplayManager& run) {
    return run.surfer ? run.surfController.Get() : nullptr;
}

bool LocksAtStart(TutorialEvent::LockState state) {
    using enum TutorialEvent::LockState;
    // Continue appears in none of these three tests, so such a lock keeps whatever state an
    // earlier step left.
    return state == Begin || state == StartAndStop;
}

bool UnlocksAtStart(TutorialEvent::LockState state) {
    return state == TutorialEvent::LockState::Disable;
}

bool UnlocksAtDismissal(TutorialEvent::LockState state) {
    using enum TutorialEvent::LockState;
    return state == Disable || state == StartAndStop;
}

}  // namespace

void TutorialEvent::StartRunEffects() {
    // Outside a run this returns before ingameUI is set, and RequestHudHints then does nothing.
    // The pause is skipped too.
    GameplayManager* run = GameplayManager::Instance();
    if (!run) return;
    if (run->surfer && lockWaveLimits) run->surfer->SetWaveLimit(true, waveLimits);
    if (pauseGame) {
        // The old scale has to be saved before it is zeroed, or Unpause would restore 0 and leave
        // the game frozen.
        prevTimescale = Time::Scale();
        Time::SetScale(0);
        hasPaused_ = true;
    }
    ApplyLocks(true);
    for (const InstancedTemplate& entry : templates) {
        if (!entry.objectTemplate) continue;
        SceneObject& copy = Instantiate(*entry.objectTemplate);
        auto* lock = copy.GetComponent<TutorialPositionLock>();
        // A template may bring its own position lock; it is reused, and its settings are
        // overwritten by the entry's.
        if (!lock) lock = &copy.AddComponent<TutorialPositionLock>();
        lock->location = entry.location;
        lock->offset = entry.offset;
        lock->relativeOffset = entry.relativeOffset;
        lock->rotation = entry.rotation;
        // The list is shared by all steps. Objects kept by a step with keepTemplates stay in it
        // and are removed when a later step without that flag ends in a run.
        instancedTemplates.emplace_back(&copy);
    }
    ingameUI = run->ui;
    if (grabHint && ingameUI) {
        // The grab hint is placed at a highlight hook found by name. Without such a hook its
        // position is left as it was.
        if (const TutorialHiglightRect* hook = GetHighlightRectByName(grabHintPosition)) {
            if (const auto* rectangle = hook->GetComponent<RectTransform>()) {
                ingameUI->SetGrabUI(true, rectangle->anchoredPosition);
            }
        }
    }
}

// Runs once at the start and once at dismissal. StartAndStop calls set(true) and later set(false);
// Begin calls only set(true), so its lock outlives the step until another step releases it.
void TutorialEvent::ApplyLocks(bool atStart) const {
    GameplayManager* run = GameplayManager::Instance();
    if (!run) return;
    const auto apply = [atStart](LockState state, auto&& set) {
        if (atStart && LocksAtStart(state)) set(true);
        if (atStart ? UnlocksAtStart(state) : UnlocksAtDismissal(state)) set(false);
    };
    apply(timeLock, [run](bool on) { run->timeLock = on; });
    apply(scoreLock, [run](bool on) { run->SetScoreLock(on); });
    apply(showtimeLock, [run](bool on) { run->showtimeLock = on; });
    // Jump and trick locks live on the surfer's controller, so they are skipped when there is
    // none; the three above belong to the run itself.
    if (SurfControllerNew* controller = RunController(*run)) {
        apply(jumpLock, [controller](bool on) { controller->SetJumpLock(on); });
        apply(trickLock, [controller](bool on) { controller->SetTrickLock(on); });
    }
}

void TutorialEvent::StartConditions() {
    for (Condition& condition : endConditions) {
        // The start must come from the same clock that ConditionHolds subtracts it from; mixing
        // the two would give meaningless durations.
        if (condition.type == Condition::Type::Time) condition.startTime = Time::Now();
        if (condition.type == Condition::Type::Realtime) condition.startTime = Time::RealNow();
        // Only a logging after the start counts.
        if (condition.type == Condition::Type::Event) AnalyticsManager::ResetEvent(condition.eventName);
    }
    // The timeout counts real time, so a step that pauses the game can still time out.
    timeoutStart_ = Time::RealNow();
}

// A missing dialog box, controller or surfer counts as a condition met, so a step cannot hang on
// something that no longer exists.
bool TutorialEvent::ConditionHolds(const Condition& condition) const {
    const GameplayManager* run = GameplayManager::Instance();
    const Surfer* surfer = run ? run->surfer.Get() : nullptr;
    switch (condition.type) {
        case Condition::Type::WaitText: {
            const DialogBox* dialog = DialogBox::masterDialog();
            return !dialog || !dialog->talking();
        }
        // The comparison is strict: with time 2, the condition holds only once more than 2 seconds
        // have passed.
        case Condition::Type::Time: return Time::Now() - condition.startTime > condition.time;
        case Condition::Type::Realtime: return Time::RealNow() - condition.startTime > condition.time;
        case Condition::Type::SurferSwivelTime: {
            const SurfControllerNew* controller = run ? RunController(*run) : nullptr;
            return !controller || controller->swivelContinuousTime > condition.time;
        }
        case Condition::Type::Event:
            if (condition.eventName == "Buy") {
                // A purchase counts only if its text equals the item, so buying something else
                // does not end the step. Other events need just their name.
                const auto* payload = AnalyticsManager::GetEventData("Buy", kEventEndWindow);
                return payload && payload->str == condition.item;
            }
            return AnalyticsManager::IsEventRT(condition.eventName, kEventEndWindow);
        case Condition::Type::SurferT:
            // The limits themselves count as inside: with (0.2, 0.8), a waveT of 0.9 holds, while
            // 0.5 and 0.8 do not.
            return !surfer || surfer->waveT < condition.surferTLimits.x || surfer->waveT > condition.surferTLimits.y;
    }
    return true;
}

bool TutorialEvent::AreConditionsMet() const {
    // All conditions must hold in the same check; one that held earlier is not remembered. An
    // empty list is met at once, so such a step ends before its first wait, whatever its timeout.
    return std::ranges::all_of(endConditions, [this](const Condition& c) { return ConditionHolds(c); });
}

// Requests last one physics step, so they are renewed every frame. Outside a run there is no HUD to ask.
void TutorialEvent::RequestHudHints() const {
    if (!ingameUI) return;
    if (swivelHint) ingameUI->swivelHintEnable = true;
    if (cutbackHint) ingameUI->cutbackHintEnable = true;
    if (grabHint) ingameUI->grabUIEnable = true;
}

Sequence TutorialEvent::RunTutorial() {
    StartConditions();
    for (;;) {
        const bool over = AreConditionsMet();
        // A timeout leads to the same Dismiss as met conditions, so the end operations run either
        // way.
        if (tutorialTimeout > 0 && Time::RealNow() - timeoutStart_ > tutorialTimeout) break;
        if (over) break;
        RequestHudHints();
        co_await Wait::Frame();
    }
    Dismiss();
}

// The end operations come last because they may report the step as done; by then the finger,
// pause, locks and placed objects have been dealt with.
void TutorialEvent::Dismiss() {
    if (tapDisplay) Destroy(tapDisplay->Object());
    tapDisplay = nullptr;
    Unpause();
    EndRunEffects();
    if (!keepText) {
        if (DialogBox* dialog = DialogBox::masterDialog()) dialog->SkipAll();
    }
    RunEndOperations();
}

void TutorialEvent::EndRunEffects() {
    GameplayManager* run = GameplayManager::Instance();
    if (!run) return;
    ApplyLocks(false);
    if (!keepTemplates) {
        for (const Ref<SceneObject>& placed : instancedTemplates) Destroy(placed.Get());
        instancedTemplates.clear();
    }
    if (lockWaveLimits && !keepWaveLimitOnDismiss && run->surfer) run->surfer->SetWaveLimit(false, waveLimits);
}

void TutorialEvent::RunEndOperations() {
    // With no operations the step ends here. Otherwise ending it is up to the operations, so a new
    // kind must call EndNow itself or the step stays current.
    if (endOperations.empty()) return EndNow();
    for (const Operation& operation : endOperations) {
        switch (operation.op) {
            case Operation::Type::GiveMoney: GiveMoney(operation); break;
            case Operation::Type::VirtualPurchase:
                if (NetworkManager* network = NetworkManager::Instance()) {
                    // The step ends right after the request and does not wait for the purchase's
                    // outcome, unlike GiveMoney.
                    network->PurchaseItem(operation.purchaseName, nullptr, true);
                }
                EndNow();
                break;
            case Operation::Type::TrickArrowTap:
                if (auto* controller = Scenes::FindComponent<SurfControllerNew>()) controller->ForceTrickArrowTap(0);
                EndNow();
                break;
        }
    }
}

// The step stays current until the reward reports Ok; another answer leaves it to the next scene load.
void TutorialEvent::GiveMoney(const Operation& operation) {
    NetworkManager* network = NetworkManager::Instance();
    if (!network) return;
    // Copied because the answer may arrive after this call returns, and the callback should not
    // depend on the reference to the operation.
    const int money = operation.money;
    network->SafeReward(kCoinRewardName, {this, [this, money](PurchaseError result) {
        Log::Info("Result of purchase of {}={}", kCoinRewardName, EnumName(result));
        if (result != PurchaseError::Ok) return;
        GameManager* hub = GameManager::Instance();
        if (CurrenciesBar* bar = hub ? hub->GetCurrencyBar() : nullptr) {
            const QKCamerasManager* screen = QKCamerasManager::Instance();
            const Vector2 reference = screen && screen->canvasScaler ? screen->canvasScaler->referenceResolution
                                                                     : Vector2(1280, 720);
            // Coins start at a fraction of the canvas: the fallback 1280 by 720 gives (640, 216).
            // A missing bar skips only the animation; the coins are still reported and the step
            // still ends.
            bar->SetCoinsValue(GameManager::GetCoins(), true, reference * kCoinOrigin);
        }
        AnalyticsManager::RegisterCoinsAcquired(money, "tutorial");
        EndNow();
    }});
}

}  // namespace driftline
