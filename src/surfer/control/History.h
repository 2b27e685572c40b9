#pragma once

#include <deque>

namespace driftline {

/// The samples of the last few seconds of real time.
class History {
public:
    explicit History(float window) : window_(window) {}

    void Add(float value);
    void Clear() { stamps_.clear(); }

    // Both are 0 without samples.
    float Sum() const;
    /// The largest less the smallest.
    float Range() const;

private:
    struct DeltaStamp {
        float value;
        float time;
    };

    void Prune() const;

    float window_;
    mutable std::deque<DeltaStamp> stamps_;
};

}  // namespace driftline
