/*
 * Feeds a wave generator a clock that depends on where it stands: below waveStart it climbs
 * steadily, then it sways, then it climbs again to waveEnd and returns to 0. The generator gets
 * the clock clamped to 1, so with the default end of 5 the wave rests at its last moment for most
 * of the run-out.
 */
#include "ocean/dev/TestWavePlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "ocean/WaveGenerator.h"

namespace driftline {

REGISTER_COMPONENT(TestWavePlayer)

void TestWavePlayer::OnStart() {
    wave->SetTime(0);
}

void TestWavePlayer::OnFrame() {
    const bool ramping = currentTime < waveStart;
    if (ramping) sustainTime = 0;
    // The hold ends only while it sways forward, so the wave never jerks round.
    if (!ramping && (sustainTime < waveSustainTime || std::cos(sustainTime * sustainFrequency) < 0)) {
        sustainTime += Time::Delta();
        // The sine term spans 0 to 2, so the defaults sway between 0.3 and 0.4. Staying at or
        // above waveStart matters, as a lower time would count as ramping and restart the hold.
        currentTime = waveStart + waveSustainWindow / 2 * (1 + std::sin(sustainTime * sustainFrequency));
    } else {
        // The hold's clock stands still here, so a finished hold stays finished until the next
        // ramp clears it.
        currentTime += waveSpeed * Time::Delta();
    }
    wave->SetTime(Clamp01(currentTime));
    if (currentTime > waveEnd) currentTime = 0;
}

}  // namespace driftline
