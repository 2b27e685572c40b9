/*
 * Numbers the sources of points and orders the grades of a move from worst to best, with both
 * enums listed for reflection.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace driftline {

/// Where points come from. Recordings store these values.
enum class Score {
    None = -1,
    Surfing = 0,
    FrontGrab = 1,
    BackGrab = 2,
    Pipe = 3,
    Aerial = 4,
    AlleyOop = 5,
    Superman = 6,
    SushiRoll = 7,
    Backflip = 8,
    BacksideAir = 9,
    BacksideKerup = 10,
    // Out of sequence because stored values must keep their meaning: a new source takes an unused
    // number, and no existing one is renumbered.
    RodeoFlip = 18,
    Cutback = 11,
    Snap = 12,
    AerialHeight = 13,
    AerialRotation = 14,
    Land = 15,
    Variety = 16,
    SomeVariety = 17,
};
REFLECT_ENUM(Score, None, Surfing, FrontGrab, BackGrab, Pipe, Aerial, AlleyOop, Superman, SushiRoll, Backflip,
             BacksideAir, BacksideKerup, RodeoFlip, Cutback, Snap, AerialHeight, AerialRotation, Land, Variety,
             SomeVariety)

/// The grade of a finished move.
enum class MovePerformance { FAIL, SLOPPY, GREAT, PERFECT };
REFLECT_ENUM(MovePerformance, FAIL, SLOPPY, GREAT, PERFECT)

}  // namespace driftline
