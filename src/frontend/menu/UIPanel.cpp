#include "frontend/menu/UIPanel.h"

#include "engine/scene/Scenes.h"
#include "frontend/menu/MenusUIManager.h"

namespace driftline {

MenusUIManager* UIPanel::UiManager() {
    MenusUIManager* menus = MenusUIManager::Instance();
    return menus ? menus : Scenes::FindComponent<MenusUIManager>();
}

}  // namespace driftline
