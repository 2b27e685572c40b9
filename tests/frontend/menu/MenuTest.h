#pragma once

#include "engine/canvas/TextLabel.h"
#include "engine/scene/Scenes.h"
#include "frontend/menu/MenusUIManager.h"
#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "run/hub/GameManager.h"
#include "services/network/BackendLink.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {

/// The shipped menus over the built-in service.
class MenuTest : public PilotTest {
protected:
    static MenusUIManager& Menus() { return *Ref(MenusUIManager::Instance()); }
    static GameManager& Hub() { return *Ref(GameManager::Instance()); }
    static bool IsShown(std::string_view widget) { return Hand::FindWidget(widget) != nullptr; }
    static std::string TextOf(std::string_view label) {
        const SceneObject* object = Hand::FindWidget(label);
        return object ? object->GetComponent<TextLabel>()->text : "(not shown)";
    }

    /// Spoils every request until it is called again.
    static void SetFault(backend::Fault fault) {
        Service<BackendLink>().Client().injectFault = [fault](const backend::Request&) { return fault; };
    }

    void OpenMainMenu() {
        BootToMainMenu(*pilot);
        // A returning player: these are tests of the menus, not of the lessons that lead a new one through them.
        TutorialManager::MarkTutorialGroupAsDone("InitialTutorial");
        pilot->RunSeconds(1.5f);
    }

    void Tap(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) hand->Tap(widget);
        pilot->RunFrames(2);
    }
};

}  // namespace driftline
