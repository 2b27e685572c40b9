/*
 * Looks up the menu manager afresh on each call, storing nothing.
 */
#include "frontend/menu/UIPanel.h"

#include "frontend/menu/MenusUIManager.h"

namespace driftline {

MenusUIManager* UIPanel::UiManager() {
    return MenusUIManager::Instance();
}

}  // namespace driftline
