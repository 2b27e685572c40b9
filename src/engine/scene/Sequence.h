#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace driftline {

/// Names a started sequence. It is a plain token: set until its holder clears it, whether or not the sequence runs.
struct SequenceHandle {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool IsRunning() const;
    void Clear() { id = 0; }
    bool operator==(const SequenceHandle&) const = default;
};

/// What a sequence can `co_await`, besides the handle of another sequence. Every wait takes at least until the
/// next step or frame.
struct Wait {
    enum class Kind { Frame, Step, EndOfFrame, Seconds, RealSeconds, Sequence };

    static Wait Frame() { return {Kind::Frame}; }
    static Wait Step() { return {Kind::Step}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }

    Kind kind = Kind::Frame;
    float seconds = 0;
    SequenceHandle sequence{};
};

/// The return type of a timed sequence: a coroutine that does nothing until Component::StartSequence takes it.
///
/// g++ 12 miscompiles `?:` and temporaries with destructors inside a `co_await` expression: build anything richer
/// than a Wait in a named variable first. Take parameters by value.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(SequenceHandle other) {
            return await_transform(Wait{Wait::Kind::Sequence, 0, other});
        }

        Wait wait;
        std::exception_ptr failure;
    };

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class SequenceScheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace driftline
