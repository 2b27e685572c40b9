#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "framework/ui/QKScrollViewBase.h"

namespace driftline {
namespace {

constexpr float kFocusSeconds = 0.25f;
constexpr float kEdgeSlack = 0.01f;  // Canvas units: the layout's sums may land a hair beyond an edge they meet.

/// Top left, top right, bottom left, bottom right.
std::array<Vector2, 4> Corners(const Rect& rect) {
    return {Vector2(rect.x, rect.Max().y), rect.Max(), rect.Min(), Vector2(rect.Max().x, rect.y)};
}

}  // namespace

bool QKScrollViewBase::RectContainsRect(const RectTransform& containerT, const RectTransform& targetT,
                                        Vector2& offset) {
    const Rect container = containerT.CanvasRect();
    const std::array<Vector2, 4> outer = Corners(container);
    const std::array<Vector2, 4> inner = Corners(targetT.CanvasRect());
    bool contained = true;
    offset = {1, 1};
    // The edges count as inside: a cell as wide as the viewport lies on its right edge, and would otherwise always
    // seem out of view and be scrolled by the distance between the two right-hand corners.
    const Vector2 low = container.Min() - kEdgeSlack, high = container.Max() + kEdgeSlack;
    const auto inside = [&](Vector2 p) {
        return glm::all(glm::greaterThanEqual(p, low)) && glm::all(glm::lessThanEqual(p, high));
    };
    for (std::size_t corner = 0; corner < inner.size(); ++corner) {
        if (inside(inner[corner])) continue;
        contained = false;
        const Vector2 away = inner[corner] - outer[corner];
        if (glm::length(away) > glm::length(offset)) offset = away;
    }
    return contained;
}

SequenceHandle QKScrollViewBase::FocusCell(int cellIndex, float delay, float paddingPercent,
                                           std::string objToUseAsRect) {
    return focusCellRoutine = StartSequence(FocusCellCR(cellIndex, delay, paddingPercent, std::move(objToUseAsRect)));
}

RectTransform* QKScrollViewBase::FindFocusTarget(int cellIndex, const std::string& objToUseAsRect) {
    QKGridCell* cell = FindCell(cellIndex);
    if (!cell) return nullptr;
    RectTransform* target = &cell->Rectangle();
    for (RectTransform* inner : cell->GetComponentsInChildren<RectTransform>()) {
        if (!objToUseAsRect.empty() && inner->Object().name == objToUseAsRect) target = inner;
    }
    return target;
}

Sequence QKScrollViewBase::FocusCellCR(int cellIndex, float delay, float paddingPercent, std::string objToUseAsRect) {
    co_await Wait::RealSeconds(delay);
    const RectTransform* target = FindFocusTarget(cellIndex, objToUseAsRect);
    if (Vector2 offset; target && !RectContainsRect(*vp, *target, offset)) {
        const float start = scroll->NormalizedPosition().y;
        const float end = start + offset.y * (1 + paddingPercent) / content->Size().y;
        for (float t = 0; t < 1;) {
            t += Time::Delta() / kFocusSeconds;
            scroll->SetNormalizedPosition(kVertical, Clamp01(Lerp(start, end, glm::smoothstep(0.0f, 1.0f, t))));
            co_await Wait::Frame();
        }
    }
    focusCellRoutine = {};
}

}  // namespace driftline
