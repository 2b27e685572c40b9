#include "engine/render/GpuSlot.h"

#include <unordered_set>
#include <vector>

#include "engine/core/Timeline.h"

namespace driftline {
namespace {

/// The slots that hold a twin. Never destroyed, since owners may outlive every other static.
std::unordered_set<const GpuSlot*>& Holding() {
    static auto* const slots = new std::unordered_set<const GpuSlot*>;
    return *slots;
}

}  // namespace

/// The moment that the scene was loaded.
double GpuSlot::CurrentScene() {
    const Timeline* timeline = FindService<Timeline>();
    return timeline ? timeline->sceneLoadTime : 0;
}

void GpuSlot::Release() const {
    if (!resource_) return;
    Holding().erase(this);
    resource_.reset();
}

void GpuSlot::ReleaseUnused() {
    const std::vector<const GpuSlot*> slots(Holding().begin(), Holding().end());
    for (const GpuSlot* slot : slots) {
        if (!slot->UsedInThisScene() && slot->uploadsAgain_) {
            slot->Release();
        } else {
            slot->resource_->ReleaseUnusedParts();
        }
    }
}

void GpuSlot::Enlist() const {
    Holding().insert(this);
}

}  // namespace driftline
