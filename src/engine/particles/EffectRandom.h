#pragma once

/// Random numbers for what is only seen. They are a stream apart from Random's, so adding or tuning an effect never
/// changes the course of a seeded game.
namespace driftline::EffectRandom {

float Range(float low, float high);
/// From `low` up to, but not including, `high`; `low` when that leaves none.
int Range(int low, int high);
inline float Fraction() {
    return Range(0.0f, 1.0f);
}

}  // namespace driftline::EffectRandom
