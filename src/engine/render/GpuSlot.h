#pragma once

#include <memory>

namespace driftline {

/// An object on the graphics processor. It frees itself, so the window must outlive whatever was drawn in it.
struct GpuResource {
    GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource() = default;

    /// Lets go of the parts that the current scene has not used, such as a shader's variants.
    virtual void ReleaseUnusedParts() {}
};

/// Where a mesh, texture or shader keeps its twin on the graphics processor: empty until it is first drawn.
/// A copy of the owner starts without one. Slots and their owners live on the thread that draws.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Invalidate();
        return *this;
    }
    ~GpuSlot() { Release(); }

    void Invalidate() { stale_ = true; }
    bool IsCurrent() const { return resource_ && !stale_; }
    void Release() const;

    /// The twin, made or refreshed from `owner` as needed. An owner that has a `CanUploadAgain()` tells by it
    /// whether its twin may be let go while unused; others always can.
    template <class Twin, class Owner>
    Twin& Sync(const Owner& owner) const {
        if (!resource_) {
            resource_ = std::make_unique<Twin>();
            stale_ = true;
            Enlist();
        }
        MarkUsed();
        auto& twin = static_cast<Twin&>(*resource_);
        if (stale_) {
            twin.Upload(owner);
            if constexpr (requires { owner.CanUploadAgain(); }) uploadsAgain_ = owner.CanUploadAgain();
        }
        stale_ = false;
        return twin;
    }

    /// Tells scenes apart, for twins and their parts to note which one used them last.
    static double CurrentScene();
    /// Lets go of every twin, and of every part of a twin, that the current scene has not used, where the owner
    /// can upload it again.
    static void ReleaseUnused();

private:
    void Enlist() const;
    void MarkUsed() const { usedInScene_ = CurrentScene(); }
    bool UsedInThisScene() const { return usedInScene_ == CurrentScene(); }

    mutable std::unique_ptr<GpuResource> resource_;
    mutable bool stale_ = true;
    mutable bool uploadsAgain_ = true;
    mutable double usedInScene_ = 0;
};

}  // namespace driftline
