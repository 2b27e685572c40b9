#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "run/spots/DayTimeData.h"
#include "run/spots/LevelStar.h"

namespace driftline {

class WaveAnimation;

/// One stage of a spot.
struct LevelInfo {
    std::string name;
    int number = 0;  ///< Its place among the spot's stages, from 1.
    std::vector<LevelStar> starRequirements;
    AssetRef<WaveAnimation> waveType;

    /// The next four replace the spot's.
    bool overrideScale = false;
    Vector2 waveScale{0.3f, 0.3f};
    Vector2 waveScaleVariation{0, 0};
    Vector2 waveStretch{6, 6};
    float timeScaleZ = 0.35f;

    bool overrideStartDistance = false;
    float startDistance = 100;

    AssetRef<DayTimeData> dayTime;
    bool isInvertedSurfing = false;  ///< A left: the picture is mirrored.
    int rewardCoins = 100;
    int starsToUnlockLevel = 0;

    REFLECT(LevelInfo, name, number, starRequirements, waveType, overrideScale, waveScale, waveScaleVariation,
            waveStretch, timeScaleZ, overrideStartDistance, startDistance, dayTime, isInvertedSurfing, rewardCoins,
            starsToUnlockLevel)
};

}  // namespace driftline
