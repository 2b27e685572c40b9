#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataNode.h"
#include "engine/core/Service.h"

namespace driftline {

class Keyring;

/// Protected storage for the data folder's secrets: `Service<Credentials>()`. Every change is stored at once, in the
/// keyring when there is one that works, otherwise in a sealed file that only this user can read.
class Credentials : public EngineService {
public:
    /// Empty when absent.
    std::string Get(const std::string& key);
    void Set(const std::string& key, const std::string& value);
    void DeleteAll();

    /// Set before the first use, and only by the game itself: tests and tools stay out of the user's keyring.
    std::shared_ptr<Keyring> keyring;

private:
    DataNode::Object& Values();
    std::string ReadText();
    void WriteText(const std::string& text);

    std::optional<DataNode::Object> values_;
    /// The secrets are in a keyring that didn't open. They must not be replaced, so changes last only until quitting.
    bool outOfReach_ = false;
};

}  // namespace driftline
