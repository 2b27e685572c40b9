/*
 * Both overloads draw from the generator of the one Stream service, so each draw shifts what later
 * callers get.
 */
#include "engine/particles/EffectRandom.h"

#include "engine/core/Random.h"

#include "engine/core/Service.h"

namespace driftline::EffectRandom {
namespace {

struct Stream : EngineService {
    RandomStream generator;
};

}  // namespace

float Range(float low, float high) {
    return Service<Stream>().generator.Range(low, high);
}

int Range(int low, int high) {
    return Service<Stream>().generator.Range(low, high);
}

}  // namespace driftline::EffectRandom
