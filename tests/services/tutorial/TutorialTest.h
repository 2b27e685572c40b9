#pragma once

#include "engine/assets/DataNode.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/Styles.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/tutorial/DialogBox.h"
#include "services/tutorial/TutorialEvent.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {

/// The shipped game on a new install, logged in on the main menu, with the tutorial tree replaced by the test's own.
class TutorialTest : public PilotTest {
protected:
    static TutorialManager& Tutorials() { return *Ref(TutorialManager::Instance()); }
    static bool IsDone(const std::string& step) { return TutorialManager::IsTutorialDone(step); }
    static bool IsStarted(const std::string& step) { return TutorialManager::IsAlreadyTriggered(step); }
    static std::string Current() { return TutorialManager::GetCurrentTutorial(); }

    /// `steps` is the JSON of the tree's objects, with commas between them. The menu scene loads again, so that the
    /// scheduler's wait after a scene load starts now.
    void BootWithTree(const std::string& steps) {
        BootToMainMenu(*pilot);
        UseTree(steps);
        pilot->LoadScene("MenuScene");
    }

    void UseTree(const std::string& steps) {
        if (SceneObject* shipped = Tutorials().Object().Find("Tutorials")) DestroyNow(shipped);
        DataNode description = DataNode::Parse(R"({"name": "Tutorials", "children": [)" + steps + "]}", "test");
        ApplyStyles(description, "test");
        Instantiate(*Template::FromData(DataReader(description, "test")), &Tutorials().Object());
        Tutorials().UpdateTutorialState();
    }

    /// Runs until the step is current, for at most `patience` game seconds.
    bool AwaitStep(const std::string& step, float patience = 10) {
        return pilot->TryUntil([&] { return Current() == step; }, patience);
    }

    void TapDialog() {
        hand->Tap("DialogBlocker");
        pilot->RunFrames(2);
    }
};

}  // namespace driftline
