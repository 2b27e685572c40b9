#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace driftline {

/// A list of owner-bound handlers, called in subscription order. A raise calls the handlers that were subscribed
/// when it began and whose owners still live, so handlers may subscribe, unsubscribe and destroy freely.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    Event() = default;
    // Subscribers belong to one event: a copy starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Add(Handler handler) {
        std::erase_if(handlers_, [](const Handler& old) { return !old; });
        handlers_.push_back(std::move(handler));
    }
    template <class Owner, class Operation>
    void Add(Owner* owner, Operation operation) {
        Add(Handler(owner, std::move(operation)));
    }

    void Remove(const Handler& handler) {
        const auto found = std::find(handlers_.begin(), handlers_.end(), handler);
        if (found != handlers_.end()) handlers_.erase(found);
    }
    template <class Owner, class Operation>
    void Remove(Owner* owner, Operation operation) {
        Remove(Handler(owner, operation));
    }
    void Clear() { handlers_.clear(); }

    bool Contains(const Handler& handler) const {
        return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
    }
    bool HasHandlers() const {
        return std::any_of(handlers_.begin(), handlers_.end(), [](const Handler& h) { return static_cast<bool>(h); });
    }

    void Raise(Args... args) const {
        for (const Handler& handler : std::vector<Handler>(handlers_)) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace driftline
