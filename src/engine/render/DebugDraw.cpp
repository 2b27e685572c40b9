/*
 * Collects coloured lines with an expiry time in one shared state and builds the gizmo shapes from
 * such lines. Each shape ends in DebugDraw::Line, which drops it while drawing is hidden. Expired
 * lines are removed when the list is first used in a new frame, be it to add or to read.
 */
#include "engine/render/DebugDraw.h"

#include <cmath>
#include <numbers>

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace driftline {
namespace {

constexpr int kCircleSegments = 16;
constexpr float kIconRadius = 0.15f;

struct DebugState : EngineService {
    bool visible = false;
    Color gizmoColor{1, 1, 1, 1};
    std::vector<DebugLine> lines;
    int frame = -1;  ///< In which expired lines were last dropped.
};

std::vector<DebugLine>& LastingLines() {
    DebugState& state = Service<DebugState>();
    // The exchange stores this frame and returns the last one seen, so the removal runs once a
    // frame. Running it again would lose lines of zero duration just added, whose expiry equals
    // the current time.
    if (std::exchange(state.frame, Time::FrameCount()) != Time::FrameCount()) {
        std::erase_if(state.lines, [](const DebugLine& line) { return line.expiry <= Time::Now(); });
    }
    return state.lines;
}

Vector3 Axis(int index) {
    Vector3 axis(0);
    // The wrap lets DrawSphere ask for axis 3 and get x again.
    axis[index % 3] = 1;
    return axis;
}

}  // namespace

bool DebugDraw::IsVisible() {
    return Service<DebugState>().visible;
}

void DebugDraw::SetVisible(bool visible) {
    Service<DebugState>().visible = visible;
}

void DebugDraw::Line(Vector3 from, Vector3 to, Color color, float duration) {
    if (IsVisible()) LastingLines().push_back({from, to, color, Time::Now() + duration});
}

const std::vector<DebugLine>& DebugDraw::Lines() {
    return LastingLines();
}

void Gizmos::SetColor(Color color) {
    Service<DebugState>().gizmoColor = color;
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    DebugDraw::Line(from, to, Service<DebugState>().gizmoColor);
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
    for (int plane = 0; plane < 3; ++plane) {
        // Gives the points of a circle in the xy, yz or zx plane, 22.5 degrees apart; corner 16
        // falls on corner 0 and closes the ring.
        const auto corner = [&](int index) {
            const float angle = 2 * std::numbers::pi_v<float> * index / kCircleSegments;
            return center + radius * (std::cos(angle) * Axis(plane) + std::sin(angle) * Axis(plane + 1));
        };
        for (int i = 0; i < kCircleSegments; ++i) DrawLine(corner(i), corner(i + 1));
    }
}

void Gizmos::DrawIcon(Vector3 center) {
    for (int axis = 0; axis < 3; ++axis) DrawLine(center - kIconRadius * Axis(axis), center + kIconRadius * Axis(axis));
}

}  // namespace driftline
