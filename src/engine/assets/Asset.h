#pragma once

#include <memory>
#include <string>

namespace driftline {

/// Base of everything that is loaded by name and shared.
class Asset {
public:
    virtual ~Asset() = default;

    /// Runs once the fields are read. May throw std::exception to refuse the data.
    virtual void OnLoaded() {}

    /// The file's name without folder or extension, unless the data gives a "name".
    std::string name;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace driftline
