#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace driftline {

/// Names one Referable for as long as it lives, and nothing afterwards. Main thread only.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Referable;
    static constinit inline std::vector<uint32_t> generations;
    static constinit inline std::vector<uint32_t> freeSlots;
};

/// Base of everything that a Ref can point at and that can own a callback.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    Handle GetHandle() const { return handle_; }

protected:
    /// Makes every Ref read as absent from now on, ahead of the destructor.
    void Expire();

private:
    Handle handle_;
};

[[noreturn]] void ThrowAbsentReference();

/// A non-owning pointer that reads as null once its target is destroyed. T may be an interface that a Referable
/// implements. Dereferencing an absent Ref throws; the engine logs that and play goes on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? HandleOf(*target) : Handle{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle_.IsAlive()) ThrowAbsentReference();
        return *target_;
    }
    Handle GetHandle() const { return handle_; }

private:
    static Handle HandleOf(T& target) {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return target.GetHandle();
        } else {
            return dynamic_cast<const Referable&>(target).GetHandle();
        }
    }

    T* target_ = nullptr;
    Handle handle_;
};

}  // namespace driftline
