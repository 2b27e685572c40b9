#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Logs "Button_" and its object's name whenever its button is clicked.
class TutorialButton : public Component {
public:
    REFLECT(TutorialButton)
    void ButtonClick();
    void OnStart() override;
};

/// Logs its event name whenever its button, or its active button, is clicked.
class TutorialButtonEvent : public Component {
public:
    std::string eventName;
    REFLECT(TutorialButtonEvent, eventName)
    void ButtonEventListener();
    void OnStart() override;
};

/// Lets object triggers find its object by name.
class TutorialRegisteredObject : public Component {
public:
    REFLECT(TutorialRegisteredObject)
    void Register();
    void OnStart() override;
};

}  // namespace driftline
