#pragma once

#include "engine/canvas/TextLabel.h"
#include "engine/render/Texture.h"

namespace driftline {

/// A board viewer: shows one of its boards at a time, wearing one of its designs, under the board's name.
/// The device's back key quits.
class DemoBoardController : public Component {
public:
    std::vector<Ref<SceneObject>> boards;
    std::vector<AssetRef<Texture>> textures;  ///< Designs laid on "_MainTex".
    Ref<TextLabel> label;
    int currentBoard = 0;
    int currentTexture = 0;

    void NextBoard() { Show(currentBoard + 1, currentTexture); }
    void PreviousBoard() { Show(currentBoard - 1, currentTexture); }
    void NextTexture() { Show(currentBoard, currentTexture + 1); }
    void PreviousTexture() { Show(currentBoard, currentTexture - 1); }
    /// Wraps both indices round their lists.
    void Show(int board, int texture);

    void OnStart() override { Show(currentBoard, currentTexture); }
    void OnFrame() override;

    REFLECT(DemoBoardController, boards, textures, label, currentBoard, currentTexture)
};

}  // namespace driftline
