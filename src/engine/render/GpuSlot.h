#pragma once

#include <memory>

namespace driftline {

/// An object on the graphics processor. It frees itself, so the window must outlive whatever was drawn in it.
struct GpuResource {
    GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource() = default;
};

/// Where a mesh, texture or shader keeps its twin on the graphics processor: empty until it is first drawn.
/// A copy of the owner starts without one.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Invalidate();
        return *this;
    }

    void Invalidate() { stale_ = true; }
    bool IsCurrent() const { return resource_ && !stale_; }
    void Release() { resource_.reset(); }

    /// The twin, made or refreshed from `owner` as needed.
    template <class Twin, class Owner>
    Twin& Sync(const Owner& owner) const {
        if (!resource_) {
            resource_ = std::make_unique<Twin>();
            stale_ = true;
        }
        auto& twin = static_cast<Twin&>(*resource_);
        if (stale_) twin.Upload(owner);
        stale_ = false;
        return twin;
    }

private:
    mutable std::unique_ptr<GpuResource> resource_;
    mutable bool stale_ = true;
};

}  // namespace driftline
