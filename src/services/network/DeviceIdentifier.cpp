/*
 * Hashes a per-machine secret, keyed with the application's name, into 32 hexadecimal digits.
 */
#include "services/network/DeviceIdentifier.h"

#include <sodium.h>

#include <fstream>
#include <string_view>

#include "backend/service/Secrets.h"
#include "engine/platform/Device.h"

namespace driftline {
namespace {

// The hash key: changing it gives every computer a new identifier.
constexpr std::string_view kApplication = "kelvane-driftline";

std::string ReadFirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

/// The machine's identifier, or failing that one made up once for the data folder.
std::string MachineSecret() {
    if (std::string id = ReadFirstLine("/etc/machine-id"); !id.empty()) return id;
    const std::filesystem::path kept = Service<Device>().dataFolder / "device-id";
    if (std::string id = ReadFirstLine(kept); !id.empty()) return id;
    std::string id = backend::RandomToken();
    // Written down so that the next run finds the same token; if this fails, that run makes up
    // another.
    std::ofstream(kept) << id << '\n';
    return id;
}

}  // namespace

std::string DeviceIdentifier() {
    const std::string secret = MachineSecret();
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       reinterpret_cast<const unsigned char*>(kApplication.data()), kApplication.size());
    // Two digits for each of the 16 bytes plus the terminating null, 33 characters in all.
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

}  // namespace driftline
