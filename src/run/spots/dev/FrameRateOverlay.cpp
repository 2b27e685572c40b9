#include "run/spots/dev/FrameRateOverlay.h"

#include <fmt/format.h>

#include "engine/canvas/TextLabel.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kSmoothing = 0.1f;  ///< Share of each new frame in the shown frame time.

}  // namespace

REGISTER_COMPONENT(FrameRateOverlay)

void FrameRateOverlay::OnStart() {
    text = GetComponent<TextLabel>();
}

void FrameRateOverlay::OnFrame() {
    // The window never waits for the display, so only the target rate needs setting.
    Time::SetTargetFrameRate(60);
    const float frame = Time::UnscaledDelta();
    smoothedFrameTime_ = smoothedFrameTime_ > 0 ? smoothedFrameTime_ + (frame - smoothedFrameTime_) * kSmoothing : frame;
    if (!text || smoothedFrameTime_ <= 0) return;
    const Device& device = Service<Device>();
    text->text = fmt::format("{:.0f} FPS\n{}\n{}", 1 / smoothedFrameTime_, device.graphicsDeviceVersion,
                             device.graphicsDeviceType);
}

}  // namespace driftline
