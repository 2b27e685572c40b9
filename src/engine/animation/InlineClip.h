#pragma once

#include "engine/animation/AnimationClip.h"

namespace driftline {

class DataReader;

/// Reads a hand-written clip: {"path:property": constant or [[seconds, value, ease?], ...], ...}.
AnimationClip ReadInlineClip(const DataReader& keys);

}  // namespace driftline
