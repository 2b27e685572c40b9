#include "engine/scene/RegisterComponent.h"

namespace driftline {

// Scenes may still carry these; they do nothing.
class ManagePlist : public Component {};
class CreatePerlinVolumeTexture : public Component {};
class NormalCalculator {};

REGISTER_COMPONENT(ManagePlist)
REGISTER_COMPONENT(CreatePerlinVolumeTexture)

}  // namespace driftline
