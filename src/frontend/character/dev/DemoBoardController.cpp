/*
 * Steps through boards and designs: each request goes through Show, which stores the wrapped
 * indices, switches the boards and then paints the one shown.
 */
#include "frontend/character/dev/DemoBoardController.h"

#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

int Wrap(int index, size_t count) {
    const int size = static_cast<int>(count);
    // Adding `size` before the second remainder handles steps below zero: with 5 items, -1 gives 4
    // and 5 gives 0. An empty list gives 0 without dividing.
    return size == 0 ? 0 : ((index % size) + size) % size;
}

}  // namespace

REGISTER_COMPONENT(DemoBoardController, NextBoard, PreviousBoard, NextTexture, PreviousTexture)

void DemoBoardController::Show(int board, int texture) {
    currentBoard = Wrap(board, boards.size());
    currentTexture = Wrap(texture, textures.size());
    for (size_t i = 0; i < boards.size(); ++i) {
        if (boards[i]) boards[i]->SetActive(static_cast<int>(i) == currentBoard);
    }
    // Index 0 is also what an empty list yields, so emptiness is tested before indexing.
    SceneObject* shown = boards.empty() ? nullptr : boards[currentBoard].Get();
    if (!shown) return;
    if (label) label->text = shown->name;
    if (textures.empty()) return;
    for (Renderer* renderer : shown->GetComponentsInChildren<Renderer>()) {
        if (AssetRef<Material> material = renderer->OwnMaterial()) material->SetTexture("_MainTex", textures[currentTexture]);
    }
}

void DemoBoardController::OnFrame() {
    if (Input::WasPressed(Key::Back)) Service<Device>().quitRequested = true;
}

}  // namespace driftline
