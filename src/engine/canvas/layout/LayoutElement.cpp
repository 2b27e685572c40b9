/*
 * Tells groups which objects to pass over and replaces measured sizes with the element's own.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(LayoutElement)

bool LayoutElement::IsIgnored(const SceneObject& object) {
    // A disabled element does not exempt its object.
    const auto* element = EnabledComponent<LayoutElement>(object);
    return element && element->ignoreLayout;
}

void LayoutElement::Overrule(LayoutSize& size, Axis axis) const {
    // Zero counts as a request: it replaces a measured 40, while -1 keeps it.
    if (minSize[axis] >= 0) size.min = minSize[axis];
    if (preferredSize[axis] >= 0) size.preferred = preferredSize[axis];
    if (flexibleSize[axis] >= 0) size.flexible = flexibleSize[axis];
}

}  // namespace driftline
