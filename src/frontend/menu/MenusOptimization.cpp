/*
 * Switches the listed scenery on or off to match the kinds a screen asks for, half a second after
 * the request.
 */
#include "frontend/menu/MenusOptimization.h"

#include <algorithm>

#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"

namespace driftline {
namespace {

constexpr float kChangeOverSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(MenusOptimization)

void MenusOptimization::ShowVisibilityObjects(std::vector<VisibilityObj> types) {
    // Each request restarts the wait: one at 0 s and another at 0.3 s give a single change at
    // about 0.8 s.
    StopSequence(routine_);
    routine_ = StartSequence(ShowCR(std::move(types)));
}

Sequence MenusOptimization::ShowCR(std::vector<VisibilityObj> types) {
    co_await Wait::Seconds(kChangeOverSeconds);
    for (auto& [kind, references] : visibiltyObjects) {
        const bool shown = std::ranges::find(types, kind) != types.end();
        for (VisibilityObjRef& reference : references) {
            if (!reference.obj && !reference.tag.empty()) reference.obj = Scenes::FindWithTag(reference.tag);
            if (reference.obj) reference.obj->SetActive(shown);
        }
    }
}

}  // namespace driftline
