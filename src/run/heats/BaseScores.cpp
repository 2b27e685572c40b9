/*
 * Looks up the points set for a scoring source. GameplayManager::AddScore calls it for each move
 * and scales the result itself where a source pays by time.
 */
#include "run/heats/BaseScores.h"

namespace driftline {

// The result is the plain field value, with no multiplier; those are applied when the move is
// finished.
float BaseScores::Of(Score source) const {
    switch (source) {
        case Score::Surfing: return scoreSurfing;
        case Score::FrontGrab: return scoreFrontGrab;
        case Score::BackGrab: return scoreBackGrab;
        case Score::Pipe: return scorePipe;
        case Score::Aerial: return scoreAerial;
        case Score::AlleyOop: return scoreAlleyOop;
        case Score::Superman: return scoreSuperman;
        case Score::SushiRoll: return scoreSushiRoll;
        case Score::Backflip: return scoreBackflip;
        case Score::BacksideAir: return scoreBacksideAir;
        case Score::BacksideKerup: return scoreBacksideKerup;
        case Score::RodeoFlip: return scoreRodeFlip;
        case Score::Cutback: return scoreCutback;
        case Score::Snap: return scoreSnap;
        case Score::Variety: return scoreVariety;
        case Score::SomeVariety: return scoreSomeVariety;
        case Score::AerialRotation: return scoreAerialRotation;
        case Score::AerialHeight: return scoreAerialHeight;
        // A source with no field of its own pays nothing, and AddScore shows no score for it.
        default: return 0;
    }
}

}  // namespace driftline
