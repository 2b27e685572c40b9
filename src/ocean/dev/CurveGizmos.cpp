/*
 * Hooks two debug markers to the render world's gizmo event when their components are created, so
 * the drawing runs from that event and not from a frame update. One shows its assigned curve and
 * an icon at its object's position; the other asks the scene's wave generator for a crest and
 * marks it with a sphere.
 */
#include "ocean/dev/CurveGizmos.h"

#include "engine/core/Service.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"

namespace driftline {
namespace {

constexpr Color kCurveColor{1, 0.92f, 0.016f, 0.25f};
constexpr Color kCrestColor{0, 1, 0, 1};
constexpr float kCrestRadius = 0.25f;

}  // namespace

REGISTER_COMPONENT(EditableCurve)
REGISTER_COMPONENT(CrestAnalyzer)

void EditableCurve::OnCreate() { Service<RenderWorld>().onDrawGizmos.Add(this, &EditableCurve::DrawGizmos); }

void EditableCurve::DrawGizmos() {
    if (!curve) return;
    curve->DrawCurve(Object().Position(), kCurveColor, 1, {});
    Gizmos::DrawIcon(Object().Position());
}

void CrestAnalyzer::OnCreate() { Service<RenderWorld>().onDrawGizmos.Add(this, &CrestAnalyzer::DrawGizmos); }

void CrestAnalyzer::DrawGizmos() {
    // The generator is looked up at every draw, so it may appear or go at any time; without one
    // nothing is marked.
    const WaveGenerator* wave = Scenes::FindComponent<WaveGenerator>();
    if (!wave) return;
    Gizmos::SetColor(kCrestColor);
    Gizmos::DrawSphere(wave->GetCrest(Object().Position()), kCrestRadius);
}

}  // namespace driftline
