#pragma once

#include <string>

namespace driftline {

/// Names this computer to the online service, the same for every data folder, without revealing the machine's
/// own identifier.
std::string DeviceIdentifier();

}  // namespace driftline
