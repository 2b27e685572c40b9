#pragma once

#include "backend/client/Client.h"
#include "engine/core/Random.h"

namespace driftline {

/// Spoils a share of the requests to the online service, as a poor network and a struggling service do: slow answers,
/// refusals, connections that drop before or after the service has carried a request out. Set as the client's
/// `injectFault`.
class ServiceFaults {
public:
    ServiceFaults(float share, uint64_t seed) : share_(share), random_(seed) {}

    backend::Fault operator()(const backend::Request& request);

    int Spoiled() const { return *spoiled_; }

private:
    float share_;
    RandomStream random_;
    // Shared, since the client keeps a copy.
    std::shared_ptr<int> spoiled_ = std::make_shared<int>(0);
};

}  // namespace driftline
