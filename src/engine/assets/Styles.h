#pragma once

#include "engine/assets/DataNode.h"

namespace driftline {

/// Lays `top` over `base`: objects merge member by member, anything else replaces.
void MergeData(DataNode& base, const DataNode& top);

/// Replaces every "@name" by the value of that name in the "styles" folder, and lays every object that has a
/// "style" over the named objects. "@@" stands for a leading "@".
void ApplyStyles(DataNode& node, std::string_view file);

}  // namespace driftline
