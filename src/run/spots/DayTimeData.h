#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/math/Color.h"

namespace driftline {

/// Indexes the run controller's lights.
enum class LightEnum { MORNING, MIDDAY, AFTERNOON, SUNSET };
REFLECT_ENUM(LightEnum, MORNING, MIDDAY, AFTERNOON, SUNSET)

/// A time of day, shared by stages.
class DayTimeData : public Asset {
public:
    LightEnum activeLight = LightEnum::MORNING;
    Color ambientColorIngame{0.5f, 0.58f, 0.68f, 1};
    Color skyboxColor{1, 1, 1, 1};

    /// Shows the current stage's time of day afresh in the running scene, after it has been tuned.
    static void Apply();

    REFLECT(DayTimeData, activeLight, ambientColorIngame, skyboxColor)
};

}  // namespace driftline
