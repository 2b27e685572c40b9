#pragma once

#include <memory>
#include <vector>

#include "engine/core/Reflect.h"

namespace driftline {

/// Base of every record in the save file. A record lists its fields with REFLECT; their names and types are the
/// file's contract. Its source file has REGISTER_SAVE_DATA.
class SaveData {
public:
    virtual ~SaveData() = default;
};

using SaveRecords = std::vector<std::unique_ptr<SaveData>>;

}  // namespace driftline
