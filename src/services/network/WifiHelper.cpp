/*
 * Tells local network access from other connections by reading the device's current reachability
 * on every call.
 */
#include "services/network/WifiHelper.h"

#include "engine/core/Service.h"
#include "engine/platform/Device.h"

namespace driftline {

bool WifiHelper::isConnectedWifi() {
    return Service<Device>().reachability == Reachability::LocalNetwork;
}

}  // namespace driftline
