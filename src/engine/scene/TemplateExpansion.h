#pragma once

#include "engine/assets/DataReader.h"

namespace driftline {

class Template;

/// The description of an object with its "params" filled in and every "template" in its tree replaced by that
/// template's objects, as changed by "with", "override" and the includer's own members.
DataNode ExpandTemplate(const Template& source);
/// The same for a list of objects.
DataNode ExpandObjects(const DataReader& objects);

}  // namespace driftline
