#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"
#include "services/tutorial/TutorialGroup.h"

namespace driftline {

class Camera;
class Canvas;
class DialogBox;
class RectTransform;
class Sprite;
class Template;
class TapDisplay;
class TutorialEvent;
class TutorialRegisteredObject;
class TutorialWindow;

/// Runs the tutorials of the tree below it, one step at a time. Progress is the game-event log's: a step has started
/// once "TutorialStart_" and its name is logged, and is done once "TutorialDone_" and its name is. The static
/// operations do nothing, and answer false, null or nothing, while there is no manager.
class TutorialManager : public Component {
public:
    Ref<DialogBox> dialogBox;
    Ref<Canvas> mainUI;  ///< Switched on shortly after creation; no step starts before.
    AssetRef<Template> tapIconTemplate;
    Ref<RectTransform> tapIconContainer;
    Ref<RectTransform> tapIconCanvas;
    Ref<RectTransform> givePosition;
    Ref<Camera> fullScreenCamera;
    bool isActive = true;  ///< Without it no step starts and no wave is overridden.

    std::vector<Ref<TutorialGroup>> groups;
    std::vector<Ref<TutorialEvent>> tutorial;  ///< The top-level steps, in hierarchy order.
    SequenceHandle tutorialCR;
    Ref<TutorialWindow> tutorialWindow;
    float lastTutorialTime = std::numeric_limits<float>::lowest();
    Vector2 refResolution{1280, 720};
    float pixelsPerReferenceUnit = 100;
    Ref<TutorialEvent> currentTutorial;
    float timeOfLoadScene = 0;
    std::vector<Ref<TutorialRegisteredObject>> registeredObjects;
    std::string checkTutName;
    std::string isCheckTutDone = "FALSE";

    REFLECT(TutorialManager, dialogBox, mainUI, tapIconTemplate, tapIconContainer, tapIconCanvas, givePosition,
            fullScreenCamera, isActive, checkTutName)

    static TutorialManager* Instance() { return instance_; }

    static bool IsTutorialDone(const std::string& n);
    static bool IsAlreadyTriggered(const std::string& n);
    static bool IsGroupDone(const std::string& groupName);
    static void MarkTutorialGroupAsDone(const std::string& name);
    static void MarkTutorialGroupAsNotDone(const std::string& name);
    static void ResetAll();
    static const TutorialGroup::WaveOverride* GetOverrideWave();
    /// A step's sequence is set; also while a step waits for its reward.
    static bool isTutorialActive();
    static bool IsAnyTutorialRunning();
    static std::string GetCurrentTutorial();
    static float timeOfLastTutorial();
    /// Ends the current step, if it is the one named: a late second ending of a step leaves the next one alone.
    static void DoneCurrentTutorial(const std::string& tutorialName);
    static void AbortCurrentTutorial();
    static void Unpause();
    static void DisplayText(const std::vector<std::string>& texts, const RectTransform* position, bool waitTap,
                            bool keepLast, const AssetRef<Sprite>& helperImage);
    static void HideText();
    /// In UI units, or in screen pixels.
    static void JustShowRect(Rect rect, bool allowTap);
    static void JustShowRectFromScreen(Rect rect, bool allowTap);
    /// A drag hint between two points in screen pixels.
    static TapDisplay* ShowTapOn(Vector3 position, Vector3 targetPosition);
    static TapDisplay* ShowTapOn(const RectTransform& position, const RectTransform& targetPosition);
    static TapDisplay* ShowTapOn(const SceneObject& go, const Camera& camera, SceneObject* linkTo);
    static bool AddObject(TutorialRegisteredObject* obj);
    static TutorialRegisteredObject* GetObject(const std::string& name);

    void UpdateTutorialState();
    void SkipText();
    void ShowRegisterPromptWithReference();
    void CheckTutorialDone();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static bool IsLogged(std::string_view prefix, const std::string& step);
    bool MayStartStep() const;
    /// The guide's overlay stands above the run's screen: it darkens with the run's picture through a fade, and
    /// steps aside, letting fingers through, while a heat's result or the pause menu is up. A step that is up stays
    /// current.
    void FadeWithRun() const;
    /// A heat's result or the pause menu, during which no step starts.
    static bool IsRunPanelUp();
    void StartNextStep();
    void StartTutorial(TutorialEvent& step);
    void StopAndDismissCurrent();
    void HandleSceneLoaded(const std::string& sceneName);
    Sequence StartUI();

    void _MarkTutorialAsDone(const std::string& name);
    void _MarkAsNotDone(const std::string& name);
    bool _IsGroupDone(const std::string& groupName) const;
    void _ResetAll();
    const TutorialGroup::WaveOverride* _GetOverrideWave() const;
    void _DisplayText(const std::vector<std::string>& texts, const RectTransform* position, bool waitTap,
                      bool keepLast, const AssetRef<Sprite>& helperImage);
    void _HideText();
    TapDisplay* ShowTap(Vector2 position, SceneObject* linkTo);
    TapDisplay* _ShowTapOn(Vector3 position, Vector3 targetPosition);
    Vector2 ScreenToUI(Vector2 pixels) const;

    bool uiCameraSought_ = false;  ///< In the scene loaded last.

    static inline Ref<TutorialManager> instance_;
};

}  // namespace driftline
