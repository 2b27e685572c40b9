/*
 * Registers the box as a component; its code is in the header.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(BoxCollider2D)

}  // namespace driftline
