/*
 * Forwards a component's requests to the services that own the state: enabling goes to LifeCycle,
 * sequences and delayed calls to SequenceScheduler. Both run there as sequences, told apart by
 * Kind, so stopping all of one leaves the other running.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SequenceScheduler.h"

namespace driftline {
namespace {

using Kind = SequenceScheduler::Kind;

// Parameters are taken by value because they must live in the coroutine's frame across the wait.
Sequence DelayedCallCR(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is stored; the Refresh that creates the component reads it.
    if (created_) Service<LifeCycle>().Refresh(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!Object().IsActive()) {
        Log::Warning("A sequence can't start on the inactive object {}", Object().Path());
        return {};
    }
    return Service<SequenceScheduler>().Start(*this, std::move(sequence), Kind::Sequence);
}

void Component::StopSequence(SequenceHandle handle) {
    Service<SequenceScheduler>().Stop(handle);
}

void Component::StopAllSequences() {
    Service<SequenceScheduler>().StopAll(*this, Kind::Sequence);
}

SequenceHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return Service<SequenceScheduler>().Start(*this, DelayedCallCR(seconds, std::move(action)), Kind::DelayedCall);
}

void Component::CancelDelayedCalls() {
    Service<SequenceScheduler>().StopAll(*this, Kind::DelayedCall);
}

}  // namespace driftline
