#include "engine/core/Ref.h"

#include <stdexcept>

namespace driftline {

Referable::Referable() {
    if (Handle::freeSlots.empty()) {
        handle_.slot = static_cast<uint32_t>(Handle::generations.size());
        Handle::generations.push_back(1);
    } else {
        handle_.slot = Handle::freeSlots.back();
        Handle::freeSlots.pop_back();
    }
    handle_.generation = Handle::generations[handle_.slot];
}

void Referable::Expire() {
    if (!handle_.IsAlive()) return;
    // A slot whose generation wraps is retired, so that no old handle can match it again.
    if (++Handle::generations[handle_.slot] != 0) Handle::freeSlots.push_back(handle_.slot);
}

void ThrowAbsentReference() {
    throw std::logic_error("use of an object that is not set or has been destroyed");
}

}  // namespace driftline
