/*
 * Holds the engine's services in two tables: one finds a service by its type's id, the other owns
 * them in order of creation. Ids outlive the services, so a type can be created again under the
 * same id after destruction.
 */
#include "engine/core/Service.h"

#include <algorithm>
#include <vector>

namespace driftline::detail {
namespace {

constinit std::vector<EngineService*> servicesById;
constinit std::vector<std::unique_ptr<EngineService>> servicesByAge;

}  // namespace

size_t NextServiceId() {
    static size_t next = 0;
    return next++;
}

EngineService* FindService(size_t id) {
    return id < servicesById.size() ? servicesById[id] : nullptr;
}

EngineService& AddService(size_t id, std::unique_ptr<EngineService> service) {
    if (id >= servicesById.size()) servicesById.resize(id + 1);
    servicesById[id] = service.get();
    return *servicesByAge.emplace_back(std::move(service));
}

// A service created during a phase is appended and still gets that phase.
void RunServices(FramePhase phase) {
    // By index, since a service may bring another to life.
    for (size_t i = 0; i < servicesByAge.size(); ++i) servicesByAge[i]->OnPhase(phase);
}

void DestroyServices() {
    while (!servicesByAge.empty()) {
        // Taken out of both tables before its destructor runs at the end of the pass, so a lookup
        // from there finds null. A service made meanwhile is destroyed by the next pass.
        const std::unique_ptr<EngineService> youngest = std::move(servicesByAge.back());
        servicesByAge.pop_back();
        std::ranges::replace(servicesById, youngest.get(), nullptr);
    }
}

}  // namespace driftline::detail
