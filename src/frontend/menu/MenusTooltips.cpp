/*
 * Places and fills the two tooltips, one for a stat and one for a board. Both follow the same
 * path: leave if already shown, place the box above its issuer, test it against the screen, shift
 * it when it sticks out, then write the texts and show it. PlaceTooltip and CheckPanelInsideCamera
 * work in canvas units, with positions counted from the screen's lower left corner. An open
 * tooltip keeps its place and text until DismissAllTooltips hides it.
 */
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "frontend/gear/BoardData.h"
#include "frontend/gear/BoardsInfo.h"
#include "frontend/menu/MenusUIManager.h"

namespace driftline {
namespace {

constexpr float kAboveIssuer = 0.06f;  ///< Of the screen's height.
constexpr float kCorrection = 150;     ///< Canvas units a box that leaves the screen is moved back.

void SetShown(const Ref<RectTransform>& box, bool shown) {
    if (box) box->Object().SetActive(shown);
}

bool IsShown(const Ref<RectTransform>& box) {
    return box && box->Object().IsActive();
}

void SetText(const Ref<TextLabel>& label, const std::string& text) {
    if (label) label->text = text;
}

/// Away from the edge that the box crosses: up or right from the lower one, down or left from the upper one.
float Correction(Vector2 offset) {
    // The step is fixed, whatever the overlap: a box 40 units past the left edge ends up 110
    // inside it. When both edges are crossed, the lower one decides.
    return offset.x < 0 ? kCorrection : offset.y > 0 ? -kCorrection : 0;
}

void ShowInfo(const BoardsInfo::BoardInfo* info, const Ref<TextLabel>& title, const Ref<TextLabel>& text,
              const Ref<Image>& image) {
    // An entry that was not found leaves the labels and the image as they were.
    if (!info) return;
    SetText(title, info->name);
    // Its descriptions mark their line breaks as "<br>".
    std::string description = info->description;
    // The search resumes where the last mark stood, so two marks in a row both become line breaks.
    // The work is done on a copy, which keeps the asset's own text unchanged.
    for (size_t at = description.find("<br>"); at != std::string::npos; at = description.find("<br>", at)) {
        description.replace(at, 4, "\n");
    }
    SetText(text, description);
    if (image) image->sprite = info->sprite;
}

}  // namespace

void MenusUIManager::DismissAllTooltips() {
    SetShown(statsTooltip, false);
    SetShown(boardsTooltip.panel, false);
}

void MenusUIManager::ShowStatsTooltip(RectTransform* issuer, const std::string& title, const std::string& text) {
    // A second request is ignored while the box is open, even if it comes from another control.
    if (!statsTooltip || IsShown(statsTooltip)) return;
    Vector2 horizontal, vertical;
    if (!PlaceTooltip(*statsTooltip, issuer, horizontal, vertical)) {
        Log::Info("not inside bounds");
        // One amount on both axes, as the box is most often out on a side.
        const float c = Correction(horizontal);
        statsTooltip->anchoredPosition += Vector2(c, c);
    }
    SetText(statsTooltipTitle, title);
    SetText(statsTooltipText, text);
    SetShown(statsTooltip, true);
}

void MenusUIManager::ShowBoardsTooltip(RectTransform& issuer, const BoardData& boardData) {
    RectTransform* box = boardsTooltip.panel;
    if (!box || IsShown(boardsTooltip.panel)) return;
    Vector2 horizontal, vertical;
    if (!PlaceTooltip(*box, &issuer, horizontal, vertical)) {
        Log::Info("not inside bounds-offsetX: ({}, {}) | offsetY: ({}, {})", horizontal.x, horizontal.y, vertical.x,
                  vertical.y);
        // Each axis is corrected by itself here, so a box that is out on one side only keeps its
        // other coordinate.
        box->anchoredPosition += Vector2(Correction(horizontal), Correction(vertical));
    }
    FillBoardsTooltip(boardData);
    SetShown(boardsTooltip.panel, true);
    // Comes last, when the new texts are in place and the box is active.
    RebuildLayout(*box);
}

void MenusUIManager::FillBoardsTooltip(const BoardData& boardData) {
    // Type and shape need the board type, the fins need a fin setup, and all of them need
    // boardsInfo; the stats below are written in any case.
    if (boardsInfo && boardData.boardType) {
        ShowInfo(boardsInfo->GetBoardTypeInfo(boardData.boardType->boardType), boardsTooltip.typeTitle,
                 boardsTooltip.typeText, boardsTooltip.typeImg);
        ShowInfo(boardsInfo->GetBoardShapeInfo(boardData.boardType->boardShape), boardsTooltip.tailTitle,
                 boardsTooltip.tailText, boardsTooltip.tailImg);
    }
    if (boardsInfo && boardData.finSetup) {
        // Fin entries are looked up one above the setup's id, so id 0 asks for entry 1.
        ShowInfo(boardsInfo->GetBoardFinInfo(boardData.finSetup->id + 1), boardsTooltip.finTitle,
                 boardsTooltip.finText, boardsTooltip.finImg);
    }
    const Stats stats = boardData.BoardStats();
    // Rounds down, so 6.9 shows as 6; the cast alone would turn -0.5 into 0 rather than -1.
    const auto whole = [](float value) { return std::to_string(static_cast<int>(std::floor(value))); };
    SetText(boardsTooltip.balanceValue, whole(stats.balance));
    SetText(boardsTooltip.speedValue, whole(stats.speed));
    SetText(boardsTooltip.airValue, whole(stats.air));
    SetText(boardsTooltip.handleValue, whole(stats.handling));
}

bool MenusUIManager::PlaceTooltip(RectTransform& tooltip, const RectTransform* issuer, Vector2& horizontalOffset,
                                  Vector2& verticalOffset) {
    const Rect screen = Object().GetComponent<RectTransform>()->CanvasRect();
    const Vector2 issuerAt = issuer ? issuer->CanvasRect().Center() : screen.Min();
    // On a screen 1080 high with its lower left corner at (-960, -540), an issuer centred at (100,
    // 0) gives (1060, 604.8): the 0.06 share adds 64.8. The result suits a box anchored at that
    // corner.
    tooltip.anchoredPosition = issuerAt - screen.Min() + Vector2(0, kAboveIssuer * screen.height);
    return CheckPanelInsideCamera(tooltip, horizontalOffset, verticalOffset);
}

bool MenusUIManager::CheckPanelInsideCamera(RectTransform& t, Vector2& horizontalOffset, Vector2& verticalOffset) {
    const Rect screen = Object().GetComponent<RectTransform>()->CanvasRect();
    // Where the box will be once laid out, whether or not it is shown yet.
    const Vector2 size = t.Size();
    // The pivot tells which point of the box sits at the anchored position. A box 300 wide with
    // pivot 0.5 at x 100 starts 50 units left of the screen, so horizontalOffset.x is -50.
    const Vector2 min = screen.Min() + t.anchoredPosition - size * t.pivot;
    const Vector2 max = min + size;
    cameraBounds = Bounds::FromMinMax(Vector3(screen.Min(), 0), Vector3(screen.Max(), 0));
    panelBounds = Bounds::FromMinMax(Vector3(min, 0), Vector3(max, 0));
    horizontalOffset = {min.x - screen.x, max.x - screen.Max().x};
    verticalOffset = {min.y - screen.y, max.y - screen.Max().y};
    // Touching an edge still counts as inside.
    return horizontalOffset.x >= 0 && horizontalOffset.y <= 0 && verticalOffset.x >= 0 && verticalOffset.y <= 0;
}

}  // namespace driftline
