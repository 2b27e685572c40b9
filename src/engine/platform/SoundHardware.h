#pragma once

namespace driftline {

/// Whether the machine may have somewhere to play sound: an ALSA card, a PulseAudio server or an OSS device.
/// Opening none of them makes the audio libraries print their failures on the terminal, so a machine with none is
/// not asked. A backend chosen in `ALSOFT_DRIVERS` or a server in `PULSE_SERVER` is always tried.
bool MayHaveSoundOutput();

}  // namespace driftline
