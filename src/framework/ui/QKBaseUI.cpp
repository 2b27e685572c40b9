#include "framework/ui/QKBaseUI.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kSmallestWrapAngle = 0.01f;

Vector2 ToLocal(const Selectable& selectable, Vector3 direction) {
    return glm::inverse(selectable.Object().Rotation()) * direction;
}

/// Higher is better; none for a candidate that does not lie ahead.
std::optional<float> Score(Vector2 direction, Vector2 toCandidate, bool wrap) {
    const float cosine = glm::dot(direction, Normalized(toCandidate));
    if (cosine <= 0) return std::nullopt;
    const float squaredDistance = glm::dot(toCandidate, toCandidate);
    const float closeness = cosine / squaredDistance;
    const float remoteness = glm::dot(direction, toCandidate) * squaredDistance;
    if (!wrap) return closeness - remoteness;
    const float angle = glm::degrees(std::acos(std::min(cosine / glm::length(direction), 1.0f)));
    return remoteness / std::max(angle, kSmallestWrapAngle) - closeness;
}

}  // namespace

REGISTER_COMPONENT(QKBaseUI)
REGISTER_COMPONENT(QKUIManager)

bool QKBaseUI::IsChildSelected() {
    RefreshChildSelected();
    return isChildSelected_;
}

void QKBaseUI::RefreshChildSelected() {
    childSelectables = GetChilds();
    const Selectable* selected = EventSystem::Current().Selected();
    isChildSelected_ = std::ranges::any_of(childSelectables, [&](auto& child) { return child.Get() == selected; });
}

std::vector<Ref<Selectable>> QKBaseUI::GetChilds() const {
    std::vector<Ref<Selectable>> children;
    for (Selectable* child : GetComponentsInChildren<Selectable>()) {
        if (&child->Object() != &Object()) children.emplace_back(child);
    }
    return children;
}

Vector3 QKBaseUI::GetPointOnRectEdge(const RectTransform* rect, Vector2 dir, bool innerShell) {
    if (!rect) return Vector3(0);
    if (dir != Vector2(0)) dir /= std::max(std::abs(dir.x), std::abs(dir.y));
    const Vector2 center = Vector2(rect->WorldPosition()) + rect->GetRect().Center();
    return {center + rect->Size() * dir / 2.0f - (innerShell ? Normalized(dir) : Vector2(0)), 0};
}

Selectable* QKBaseUI::FindSelectable(const Selectable& s, Vector3 dir, bool wrap) {
    childSelectables = GetChilds();
    const Vector3 direction = Normalized(wrap ? -dir : dir);
    const Vector3 from = GetPointOnRectEdge(&s.Rectangle(), ToLocal(s, direction), true);

    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const Ref<Selectable>& candidate : childSelectables) {
        if (candidate.Get() == &s || !candidate->IsInteractable() || !candidate->navigable) continue;
        const Vector3 to = GetPointOnRectEdge(&candidate->Rectangle(), -ToLocal(*candidate, direction), true);
        if (const std::optional<float> score = Score(direction, to - from, wrap); score > bestScore) {
            bestScore = *score;
            best = candidate.Get();
        }
    }
    return best;
}

}  // namespace driftline
