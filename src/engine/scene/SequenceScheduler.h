#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace driftline {

/// Keeps every started sequence and resumes those whose wait is over, in start order.
class SequenceScheduler : public EngineService {
public:
    /// A delayed call is a sequence that outlasts the deactivation of its object.
    enum class Kind { Sequence, DelayedCall };
    enum class Moment { Step, Frame, EndOfFrame };

    SequenceHandle Start(Component& owner, Sequence sequence, Kind kind);
    void Stop(SequenceHandle handle);
    void StopAll(const Component& owner, Kind kind);
    bool IsRunning(SequenceHandle handle) const;

    void Resume(Moment moment);
    /// Frees what has ended. No sequence may be executing.
    void DropFinished();

private:
    struct Entry {
        bool IsRunning() const { return !ended && owner; }

        SequenceHandle handle;
        Ref<Component> owner;
        Kind kind;
        Sequence sequence;
        Wait wait{};
        int64_t waitFrame = 0;
        uint64_t waitPass = 0;
        double dueTime = 0;
        bool executing = false;
        bool ended = false;
    };

    Entry* Find(SequenceHandle handle) const;
    bool IsDue(const Entry& entry, Moment moment) const;
    void Advance(Entry& entry);
    void BeginWait(Entry& entry, Wait wait) const;
    void ResumeWaitersOf(SequenceHandle handle);

    std::vector<std::unique_ptr<Entry>> entries_;  ///< By rising id.
    uint64_t lastId_ = 0;
    uint64_t pass_ = 0;
};

}  // namespace driftline
