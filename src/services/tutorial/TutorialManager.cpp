/*
 * Picks the next tutorial step to run, starts its sequence and clears up when it ends or is
 * aborted. OnFrame asks MayStartStep and then StartNextStep, which reads progress from the event
 * log through IsLogged; StartTutorial makes the step current, and DoneCurrentTutorial frees the
 * place for another. While currentTutorial or tutorialCR is set nothing new starts. Scene loads
 * dismiss the current step and rebuild the lists of groups and steps. The static methods forward
 * to the one manager held in instance_.
 */
#include "services/tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/WarmUp.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Template.h"
#include "engine/scene/Scenes.h"
#include "frontend/menu/MenusUIManager.h"
#include "framework/save/SaveSystem.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"
#include "services/tutorial/DialogBox.h"
#include "services/tutorial/TutorialButtons.h"
#include "services/tutorial/TutorialEvent.h"
#include "services/tutorial/TutorialWindow.h"

namespace driftline {
namespace {

/// Game seconds after creation or a scene load in which no step starts.
constexpr float kSceneSettleSeconds = 4;
constexpr float kUIDelaySeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(TutorialManager, SkipText, ShowRegisterPromptWithReference, CheckTutorialDone)

void TutorialManager::OnCreate() {
    // A second manager removes itself before it registers anything; the comparison in OnDestroy
    // then keeps its end from clearing the first one's instance_.
    if (instance_) return Destroy(Object());
    instance_ = this;
    Scenes::KeepAcrossLoads(Object());
    tutorialWindow = GetComponentInChildren<TutorialWindow>(true);
    if (tapIconCanvas) {
        if (const CanvasScaler* scaler = tapIconCanvas->GetComponentInParent<CanvasScaler>()) {
            // Without a canvas or a scaler above it, refResolution keeps its default of 1280 by
            // 720.
            refResolution = scaler->referenceResolution;
        }
    }
    registeredObjects.clear();
    if (mainUI) mainUI->Object().SetActive(false);
    StartSequence(StartUI());
    Scenes::OnLoaded().Add(this, &TutorialManager::HandleSceneLoaded);
    timeOfLoadScene = Time::Now();
}

void TutorialManager::OnStart() {
    // The groups must have gathered their steps in TutorialGroup::OnCreate by now, because an
    // empty group would count as done.
    UpdateTutorialState();
}

void TutorialManager::OnDestroy() {
    if (instance_.Get() != this) return;
    Scenes::OnLoaded().Remove(this, &TutorialManager::HandleSceneLoaded);
    instance_ = nullptr;
}

Sequence TutorialManager::StartUI() {
    co_await Wait::Seconds(kUIDelaySeconds);
    if (mainUI) mainUI->Object().SetActive(true);
}

// Rebuilt before the first frame, after the log loads, after a reset and at every scene load: a partly done group
// is forgotten whole, so that it starts over.
void TutorialManager::UpdateTutorialState() {
    groups.clear();
    for (TutorialGroup* group : GetComponentsInChildren<TutorialGroup>(true)) groups.emplace_back(group);
    tutorial.clear();
    for (TutorialEvent* step : GetComponentsInChildren<TutorialEvent>(true)) {
        // Sub-steps are left out here and reached through their parent's subTutorials in
        // StartNextStep.
        if (!step->isSubTutorial) tutorial.emplace_back(step);
    }
    for (const Ref<TutorialGroup>& group : groups) {
        if (!group) continue;
        group->UpdateDoneState();
        // Passing true aborts whichever step is current, whether or not it belongs to this group.
        if (!group->done) group->ResetTutorials(true);
    }
}

bool TutorialManager::MayStartStep() const {
    // With a scene loaded at second 10, steps are refused until second 14.
    if (!isActive || Time::Now() - timeOfLoadScene < kSceneSettleSeconds) return false;
    // A step that waits for its reward may have no sequence left, but is still current.
    if (tutorialCR || currentTutorial) return false;
    if (!mainUI || !mainUI->Object().IsActive()) return false;
    const GameplayManager* run = GameplayManager::Instance();
    if ((run && run->IsFading()) || IsRunPanelUp()) return false;
    return NetworkManager::IsLogged();
}

void TutorialManager::OnFrame() {
    // Comes before the early return, so that the overlay follows the run's fade while a step is
    // up, too.
    FadeWithRun();
    if (!MayStartStep()) return;
    // Sought once a scene: a scene without one would otherwise be searched whole every frame.
    if (!mainUI->worldCamera && !std::exchange(uiCameraSought_, true)) {
        if (SceneObject* uiCamera = Scenes::FindObject("UICamera")) mainUI->worldCamera = uiCamera->GetComponent<Camera>();
    }
    StartNextStep();
}

// At most one step a frame: the first top-level step that is not done and may start, or rather its first sub-step
// that may. Once a top-level step is done its remaining sub-steps never start.
void TutorialManager::StartNextStep() {
    for (const Ref<TutorialEvent>& step : tutorial) {
        if (!step || IsTutorialDone(step->Object().name) || !step->ShouldTrigger()) continue;
        // With sub-steps B, done, and C, ready, step A yields C; A itself starts only when none of
        // its sub-steps can.
        for (const Ref<TutorialEvent>& sub : step->subTutorials) {
            if (!sub || IsTutorialDone(sub->Object().name) || !sub->ShouldTrigger()) continue;
            return StartTutorial(*sub);
        }
        return StartTutorial(*step);
    }
}

void TutorialManager::StartTutorial(TutorialEvent& step) {
    SaveSystem::Save(0);
    AnalyticsManager::TutorialStarted(step.Object().name);
    step.Init();
    // Set before the sequence starts, because DoneCurrentTutorial ignores a step that is not
    // current, and the sequence may reach its end within the call below.
    currentTutorial = &step;
    // The sequence may end inside this call, and with it the step.
    const SequenceHandle handle = StartSequence(step.RunTutorial());
    // Keeping the handle of a step that has already ended would leave tutorialCR set and hold up
    // later steps in MayStartStep.
    if (currentTutorial.Get() == &step) tutorialCR = handle;
}

void TutorialManager::DoneCurrentTutorial(const std::string& tutorialName) {
    TutorialManager* self = instance_;
    if (!self || !self->currentTutorial || self->currentTutorial->Object().name != tutorialName) return;
    self->currentTutorial = nullptr;
    self->tutorialCR.Clear();
    self->_HideText();
    if (self->tutorialWindow) self->tutorialWindow->Enable(false);
    self->lastTutorialTime = Time::Now();
    AnalyticsManager::TutorialEnded(tutorialName);
    for (const Ref<TutorialGroup>& group : self->groups) {
        // The groups' done flags are cached, so they are refreshed here for IsGroupDone and the
        // wave override to see this step's end.
        if (group) group->UpdateDoneState();
    }
    const GameManager* hub = GameManager::Instance();
    if (hub && hub->gameScene == GameScene::MENU) SaveSystem::Save(0);
}

void TutorialManager::StopAndDismissCurrent() {
    if (!currentTutorial) return;
    // Stopped first, so that the sequence does not run on after its step is dismissed. The local
    // Ref below keeps hold of the step even if currentTutorial is cleared meanwhile.
    StopSequence(tutorialCR);
    // A sub-step or the step itself may have been started by this manager: both run on it.
    Ref<TutorialEvent> step = currentTutorial;
    step->Dismiss();
}

void TutorialManager::AbortCurrentTutorial() {
    if (instance_) instance_->StopAndDismissCurrent();
}

void TutorialManager::HandleSceneLoaded(const std::string&) {
    // The old step goes before UpdateTutorialState rebuilds the lists and resets unfinished
    // groups.
    StopAndDismissCurrent();
    if (DialogBox* dialog = DialogBox::masterDialog()) dialog->SkipAll();
    UpdateTutorialState();
    uiCameraSought_ = false;
    for (const TutorialEvent* step : GetComponentsInChildren<TutorialEvent>(true)) WarmUpPicture(step->helperImage);
    timeOfLoadScene = Time::Now();
}

bool TutorialManager::IsTutorialDone(const std::string& n) {
    return IsLogged("TutorialDone_", n);
}

bool TutorialManager::IsAlreadyTriggered(const std::string& n) {
    return IsLogged("TutorialStart_", n);
}

// Asked of every step each frame: the event's name is built in one kept buffer.
bool TutorialManager::IsLogged(std::string_view prefix, const std::string& step) {
    thread_local std::string event;
    // For the step "Jump" the log is asked for "TutorialDone_Jump" or "TutorialStart_Jump". The
    // buffer keeps its capacity between calls, so once grown it seldom allocates; without a
    // manager the answer is false.
    return instance_ && AnalyticsManager::IsEvent(event.assign(prefix).append(step));
}

bool TutorialManager::IsGroupDone(const std::string& groupName) {
    return instance_ && instance_->_IsGroupDone(groupName);
}

bool TutorialManager::_IsGroupDone(const std::string& groupName) const {
    const auto group = std::ranges::find_if(
        groups, [&](const Ref<TutorialGroup>& g) { return g && g->Object().name == groupName; });
    // Reads the cached flag of the first group with this name; an unknown name counts as not done.
    return group != groups.end() && (*group)->done;
}

void TutorialManager::MarkTutorialGroupAsDone(const std::string& name) {
    if (instance_) instance_->_MarkTutorialAsDone(name);
}

void TutorialManager::MarkTutorialGroupAsNotDone(const std::string& name) {
    if (instance_) instance_->_MarkAsNotDone(name);
}

void TutorialManager::_MarkTutorialAsDone(const std::string& name) {
    for (const Ref<TutorialGroup>& group : groups) {
        if (group && group->Object().name == name) return group->MarkAsDone();
    }
}

void TutorialManager::_MarkAsNotDone(const std::string& name) {
    for (const Ref<TutorialGroup>& group : groups) {
        // Passing false lets the current step run on while the group's steps are reset.
        if (group && group->Object().name == name) return group->ResetTutorials(false);
    }
}

void TutorialManager::ResetAll() {
    if (instance_) instance_->_ResetAll();
}

// Forgets every logged game event, not only the tutorials'.
void TutorialManager::_ResetAll() {
    // The log has to be emptied first: UpdateTutorialState derives the done flags from it.
    AnalyticsManager::ResetAll();
    UpdateTutorialState();
}

const TutorialGroup::WaveOverride* TutorialManager::GetOverrideWave() {
    return instance_ ? instance_->_GetOverrideWave() : nullptr;
}

const TutorialGroup::WaveOverride* TutorialManager::_GetOverrideWave() const {
    if (!isActive) return nullptr;
    for (const Ref<TutorialGroup>& group : groups) {
        // The override holds only until the group's first step is logged as started; from then on
        // this group is passed over.
        if (!group || group->done || !group->overrideWave || group->IsFirstTutorialTriggered()) continue;
        // Points into the group itself, so the result must not outlive it.
        if (group->ShouldTriggerFirst()) return &group->waveData;
    }
    return nullptr;
}

bool TutorialManager::isTutorialActive() {
    return instance_ && instance_->tutorialCR;
}

bool TutorialManager::IsAnyTutorialRunning() {
    // Already true while StartTutorial is inside StartSequence, when isTutorialActive still
    // answers false because the handle is not stored yet.
    return instance_ && instance_->currentTutorial;
}

std::string TutorialManager::GetCurrentTutorial() {
    return IsAnyTutorialRunning() ? instance_->currentTutorial->Object().name : std::string();
}

float TutorialManager::timeOfLastTutorial() {
    // The lowest float makes the time since the last tutorial come out huge, as if none had ended
    // recently.
    return instance_ ? instance_->lastTutorialTime : std::numeric_limits<float>::lowest();
}

void TutorialManager::Unpause() {
    if (instance_ && instance_->currentTutorial) instance_->currentTutorial->Unpause();
}

bool TutorialManager::AddObject(TutorialRegisteredObject* obj) {
    if (!instance_ || !obj) return false;
    // Names are not checked for duplicates; GetObject returns the first live entry that matches.
    instance_->registeredObjects.emplace_back(obj);
    return true;
}

TutorialRegisteredObject* TutorialManager::GetObject(const std::string& name) {
    if (!instance_) return nullptr;
    for (const Ref<TutorialRegisteredObject>& entry : instance_->registeredObjects) {
        if (entry && entry->Object().name == name) return entry.Get();
    }
    return nullptr;
}

void TutorialManager::SkipText() {
    if (DialogBox* dialog = DialogBox::masterDialog()) dialog->SkipText();
}

void TutorialManager::ShowRegisterPromptWithReference() {
    GameManager* hub = GameManager::Instance();
    if (MenusUIManager* menus = hub ? hub->GetMenusUI() : nullptr) menus->PromptRegister();
}

void TutorialManager::CheckTutorialDone() {
    isCheckTutDone = IsTutorialDone(checkTutName) ? "TRUE" : "FALSE";
}

}  // namespace driftline
