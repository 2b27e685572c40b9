/*
 * Runs coroutines in slices: Start runs a body to its first co_await, and Resume carries on those
 * whose recorded Wait is over at the given moment. Advance does every resumption, then either
 * stores the next wait or marks the entry ended and wakes its waiters. Stopping merely sets a
 * flag, so an entry and its coroutine outlive the call until DropFinished erases them.
 */
#include "engine/scene/SequenceScheduler.h"

#include "engine/core/Timeline.h"
#include "engine/scene/LifeCycle.h"

namespace driftline {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

bool SequenceHandle::IsRunning() const {
    return Service<SequenceScheduler>().IsRunning(*this);
}

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence, Kind kind) {
    // The entry lives on the heap, so this reference holds when the body starts others and the
    // vector grows.
    Entry& entry = *entries_.emplace_back(new Entry{{++lastId_}, owner, kind, std::move(sequence)});
    Advance(entry);
    return entry.IsRunning() ? entry.handle : SequenceHandle{};
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    // Just a mark, since a body may stop itself and its coroutine must not be destroyed while it
    // runs.
    if (Entry* entry = Find(handle)) entry->ended = true;
}

void SequenceScheduler::StopAll(const Component& owner, Kind kind) {
    for (const auto& entry : entries_) {
        if (entry->owner == &owner && entry->kind == kind) entry->ended = true;
    }
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    const Entry* entry = Find(handle);
    return entry && entry->IsRunning();
}

void SequenceScheduler::Resume(Moment moment) {
    // A wait begun in pass 7 carries waitPass 7 and is not due before pass 8, so a loop over
    // Wait::Step runs once per Step pass.
    ++pass_;
    // By index, since sequences start others.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (IsDue(*entries_[i], moment)) Advance(*entries_[i]);
    }
}

void SequenceScheduler::DropFinished() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->IsRunning(); });
}

SequenceScheduler::Entry* SequenceScheduler::Find(SequenceHandle handle) const {
    const auto found = std::ranges::lower_bound(entries_, handle.id, {}, [](const auto& e) { return e->handle.id; });
    return found != entries_.end() && (*found)->handle == handle ? found->get() : nullptr;
}

bool SequenceScheduler::IsDue(const Entry& entry, Moment moment) const {
    if (!entry.IsRunning() || entry.waitPass == pass_) return false;
    const Timeline& timeline = Service<Timeline>();
    const bool isLaterFrame = moment == Moment::Frame && timeline.frameCount > entry.waitFrame;
    switch (entry.wait.kind) {
        case Wait::Kind::Step: return moment == Moment::Step;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::Frame: return isLaterFrame;
        case Wait::Kind::Seconds: return isLaterFrame && timeline.frameTime >= entry.dueTime;
        case Wait::Kind::RealSeconds: return isLaterFrame && timeline.unscaledTime >= entry.dueTime;
        // Covers a sequence that was stopped or lost its owner, since ResumeWaitersOf is called on
        // completion alone.
        case Wait::Kind::Sequence: return isLaterFrame && !IsRunning(entry.wait.sequence);
    }
    return false;
}

void SequenceScheduler::Advance(Entry& entry) {
    const Component& owner = *entry.owner;
    const Sequence::Coroutine coroutine = entry.sequence.coroutine_;
    // Keeps ResumeWaitersOf from resuming a coroutine that is already on the call stack, which is
    // undefined.
    entry.executing = true;
    coroutine.resume();
    entry.executing = false;
    if (!coroutine.done()) return BeginWait(entry, coroutine.promise().wait);

    entry.ended = true;
    if (coroutine.promise().failure) ReportFailure(owner, coroutine.promise().failure);
    ResumeWaitersOf(entry.handle);
}

void SequenceScheduler::BeginWait(Entry& entry, Wait wait) const {
    const Timeline& timeline = Service<Timeline>();
    const double now = wait.kind == Wait::Kind::RealSeconds ? timeline.unscaledTime : timeline.Now();
    entry.wait = wait;
    entry.waitFrame = timeline.frameCount;
    entry.waitPass = pass_;
    // At time 2 a wait of 0.5 is due from 2.499999.
    entry.dueTime = now + wait.seconds - kTimeTolerance;
}

void SequenceScheduler::ResumeWaitersOf(SequenceHandle handle) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        // A waiter that ends here wakes its own waiters in turn, so a chain can unwind within one
        // call.
        if (entry.IsRunning() && !entry.executing && entry.wait.sequence == handle) Advance(entry);
    }
}

}  // namespace driftline
