#pragma once

#include "engine/core/Reflect.h"
#include "surfer/tricks/Score.h"

namespace driftline {

/// The points of each source before any multiplier. The tube pays per physics step and spin per second of full input;
/// the rest pay once.
struct BaseScores {
    float scoreSurfing = 0, scoreFrontGrab = 0, scoreBackGrab = 0, scorePipe = 0, scoreAerial = 0;
    float scoreAlleyOop = 0, scoreSuperman = 0, scoreSushiRoll = 0, scoreBackflip = 0;
    float scoreBacksideAir = 0, scoreBacksideKerup = 0, scoreRodeFlip = 0;
    float scoreCutback = 0, scoreSnap = 0, scoreVariety = 0, scoreSomeVariety = 0;
    float scoreAerialRotation = 0, scoreAerialHeight = 0;

    float Of(Score source) const;

    REFLECT(BaseScores, scoreSurfing, scoreFrontGrab, scoreBackGrab, scorePipe, scoreAerial, scoreAlleyOop,
            scoreSuperman, scoreSushiRoll, scoreBackflip, scoreBacksideAir, scoreBacksideKerup, scoreRodeFlip,
            scoreCutback, scoreSnap, scoreVariety, scoreSomeVariety, scoreAerialRotation, scoreAerialHeight)
};

}  // namespace driftline
