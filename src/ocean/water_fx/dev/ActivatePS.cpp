/*
 * Has each system's child Quad build its mesh before the system is activated, then makes that
 * quad's renderer the emission shape. A system without a Quad is left as it was. The label shows
 * one over the frame time.
 */
#include "ocean/water_fx/dev/ActivatePS.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "ocean/water_fx/dev/Quad.h"

namespace driftline {

REGISTER_COMPONENT(ActivatePS)

void ActivatePS::OnStart() {
    for (const auto& system : particleSystems) {
        Quad* quad = system ? system->GetComponentInChildren<Quad>(true) : nullptr;
        if (!quad) continue;
        quad->Generate();
        system->Object().SetActive(true);
        system->shape.meshRenderer = quad->GetComponent<MeshRenderer>();
    }
}

void ActivatePS::OnFrame() {
    if (fps) fps->text = fmt::format("FPS:{}", 1 / Time::Delta());
}

}  // namespace driftline
