#pragma once

#include <memory>
#include <optional>
#include <string>

namespace driftline {

/// A place outside the data folder that keeps one secret text per name.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// Empty when there is no such secret; nothing when the keyring is missing or stays locked.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    virtual bool Write(const std::string& name, const std::string& secret) = 0;
    virtual void Erase(const std::string& name) = 0;
};

/// The desktop's own, through libsecret; none outside a desktop session. Calls may wait for the user to unlock it.
std::shared_ptr<Keyring> DesktopKeyring(const std::string& label);

}  // namespace driftline
