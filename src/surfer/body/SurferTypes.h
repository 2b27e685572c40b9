#pragma once

#include "engine/core/Reflect.h"

namespace driftline {

enum class SurfMode { LieOnBoard, Surfing, Aerial, Pipe, FinishedHeat, Wipeout };
REFLECT_ENUM(SurfMode, LieOnBoard, Surfing, Aerial, Pipe, FinishedHeat, Wipeout)

/// What makes the paddler stand up: the crest coming near, the water steepening, both, or nothing.
enum class RiseMode { AutoDistance, AutoAngle, Both, Manual };
REFLECT_ENUM(RiseMode, AutoDistance, AutoAngle, Both, Manual)

enum class GrabMode { None, Front, Back };
REFLECT_ENUM(GrabMode, None, Front, Back)

enum class WipeoutReason {
    Normal,
    AerialFail,
    InsidePipeFail_DidntStart,
    InsidePipeFail_Break,
    NoFall,
    HitHead,
    OutsidePipeFail,
    BehindCrest,
    TeleportedToTopOfWave,
};
REFLECT_ENUM(WipeoutReason, Normal, AerialFail, InsidePipeFail_DidntStart, InsidePipeFail_Break, NoFall, HitHead,
             OutsidePipeFail, BehindCrest, TeleportedToTopOfWave)

/// The avatar's animator knows these by number.
enum class AerialType { Aerial, AlleyOop, Superman, Backflip, SushiRoll, BacksideAirReverse, BacksideKerup, RodeoFlip };
REFLECT_ENUM(AerialType, Aerial, AlleyOop, Superman, Backflip, SushiRoll, BacksideAirReverse, BacksideKerup, RodeoFlip)

/// Limits of the heading's turn.
struct RotationParams {
    float maxRotationAcceleration = 240;  ///< Degrees per second, per second.
    float maxRotationSpeed = 360;
    float rotationDampening = 0.1f;  ///< The share of the turn speed lost in each step that opposes it.

    float RotationDrag() const { return 1 - rotationDampening; }

    REFLECT(RotationParams, maxRotationAcceleration, maxRotationSpeed, rotationDampening)
};

/// How the board pitches or rolls with the water under its floaters.
struct AngleParams {
    float depthThreshould = 0.05f;  ///< Beyond this a floater counts as sunk or lifted.
    float speed = 20;               ///< Degrees per second, per floater.
    float maxDelta = 45;            ///< The angle at which the avatar leans fully.
    float maxAngle = 30;            ///< The roll into a turn.

    REFLECT(AngleParams, depthThreshould, speed, maxDelta, maxAngle)
};

}  // namespace driftline
