/*
 * Registers two component types and looks up the scene's settings, searching anew on each call
 * since no pointer to them is kept here.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"

namespace driftline {

REGISTER_COMPONENT(Light)
REGISTER_COMPONENT(RenderSettings)

RenderSettings& RenderSettings::Current() {
    if (RenderSettings* settings = Scenes::FindComponent<RenderSettings>()) return *settings;
    return SceneObject::Create("RenderSettings").AddComponent<RenderSettings>();
}

}  // namespace driftline
