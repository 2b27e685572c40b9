#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/core/Ref.h"

namespace driftline {

template <class Signature>
class Callback;

/// A function bound to an owner: once the owner is destroyed, calling it does nothing and yields a default value.
/// Write `{this, &Foo::Bar}` or `{this, [this] { ... }}`.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Operation>
    Callback(Owner* owner, Operation operation) : owner_(owner->GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            static_assert(sizeof operation == sizeof operation_);
            std::memcpy(operation_.data(), &operation, sizeof operation);
            function_ = std::bind_front(operation, owner);
        } else {
            function_ = std::move(operation);
        }
    }

    explicit operator bool() const { return owner_.IsAlive(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        // The copy keeps the function alive should it overwrite this callback.
        const auto function = function_;
        return function(std::forward<Args>(args)...);
    }

    /// Same owner and same member operation. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        return owner_ == other.owner_ && operation_ == other.operation_ && operation_ != OperationId{};
    }

private:
    using OperationId = std::array<uintptr_t, 2>;

    Handle owner_;
    OperationId operation_{};
    std::function<Result(Args...)> function_;
};

}  // namespace driftline
