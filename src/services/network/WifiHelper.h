#pragma once

namespace driftline::WifiHelper {

/// Reached through a local network (Wi-Fi or cable), not carrier data.
bool isConnectedWifi();

}  // namespace driftline::WifiHelper
