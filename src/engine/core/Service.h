#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Ref.h"

namespace driftline {

/// The points of a frame at which engine services work, in the order they come.
enum class FramePhase {
    Input,      ///< This frame's touches and keys are gathered.
    Pointer,    ///< UI events, and answers that arrived from other threads.
    AfterStep,  ///< Once per physics step, after every OnStep.
    Tween,      ///< After every OnFrame and the frame waits.
    Animation,
    Effects,  ///< After every OnLateFrame.
    Layout,
    Draw,
};

/// A singleton that lives as long as the current Engine. It is made on first use and destroyed after the scene,
/// in reverse order of creation.
class EngineService : public Referable {
public:
    virtual void OnPhase(FramePhase) {}
};

namespace detail {
size_t NextServiceId();
EngineService* FindService(size_t id);
EngineService& AddService(size_t id, std::unique_ptr<EngineService> service);
void RunServices(FramePhase phase);
void DestroyServices();

template <class T>
size_t ServiceId() {
    static const size_t id = NextServiceId();
    return id;
}
}  // namespace detail

/// The service, or null when nothing has asked for it yet (or it is gone).
template <class T>
T* FindService() {
    return static_cast<T*>(detail::FindService(detail::ServiceId<T>()));
}

template <class T>
T& Service() {
    if (T* existing = FindService<T>()) return *existing;
    return static_cast<T&>(detail::AddService(detail::ServiceId<T>(), std::make_unique<T>()));
}

}  // namespace driftline
