/*
 * Hands what GetAllBoards lists to the scroll view once, at start, and does nothing without a view
 * or a hub.
 */
#include "frontend/gear/dev/BoardShelf.h"

#include "engine/scene/RegisterComponent.h"
#include "frontend/gear/CustomizationScrollView.h"
#include "frontend/gear/GearGroupData.h"
#include "run/hub/GameManager.h"

namespace driftline {

REGISTER_COMPONENT(BoardShelf)

void BoardShelf::OnStart() {
    if (list && GameManager::Instance()) list->SetItems(GameManager::Instance()->gearData->GetAllBoards());
}

}  // namespace driftline
