#include "engine/render/GpuResidency.h"

#include <malloc.h>

#include "engine/core/Timeline.h"
#include "engine/render/GpuSlot.h"

namespace driftline {

void GpuResidency::OnPhase(FramePhase phase) {
    const Timeline& timeline = Service<Timeline>();
    if (phase != FramePhase::Draw || timeline.sceneLoadTime == settledScene_) return;
    if (timeline.frameTime - timeline.sceneLoadTime < kSettleSeconds) return;
    settledScene_ = timeline.sceneLoadTime;
    ++releases_;
    GpuSlot::ReleaseUnused();
    malloc_trim(0);  // As after the shader library's release, for the driver's small blocks.
}

}  // namespace driftline
