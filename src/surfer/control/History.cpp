/*
 * Keeps samples in order of arrival and drops expired ones before each addition and query, so
 * results fall to 0 even when nothing is added.
 */
#include "surfer/control/History.h"

#include <algorithm>
#include "engine/core/Time.h"

namespace driftline {

void History::Add(float value) {
    Prune();
    stamps_.push_back({value, Time::RealNow()});
}

float History::Sum() const {
    Prune();
    float sum = 0;
    for (const DeltaStamp& stamp : stamps_) sum += stamp.value;
    return sum;
}

float History::Range() const {
    Prune();
    if (stamps_.empty()) return 0;
    const auto [least, most] = std::ranges::minmax(stamps_, {}, &DeltaStamp::value);
    return most.value - least.value;
}

// Expired samples gather at the front, so the loop stops at the first fresh one.
void History::Prune() const {
    const float now = Time::RealNow();
    while (!stamps_.empty() && now - stamps_.front().time > window_) stamps_.pop_front();
}

}  // namespace driftline
