#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class MenusUIManager;

/// A screen of the menu scene, shown and hidden by activating its object.
class UIPanel : public Component {
public:
    /// Also finds a controller that is created later in the same scene load. Null once the scene is being unloaded.
    static MenusUIManager* UiManager();
};

}  // namespace driftline
