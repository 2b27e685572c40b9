#include "engine/canvas/TextLabel.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

/// Opens the web address of a link that is tapped in a text.
class OpenHyperlinks : public Component, public PointerHandler {
public:
    Ref<TextLabel> text;
    REFLECT(OpenHyperlinks, text)

    void OnPointerClick(const PointerEvent& event) override {
        if (const auto link = text->FindLinkAt(event.position)) Service<Device>().OpenUrl(*link);
    }
};

REGISTER_COMPONENT(OpenHyperlinks)

}  // namespace driftline
