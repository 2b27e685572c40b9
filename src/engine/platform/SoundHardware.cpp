/*
 * Looks for signs of a sound output in environment variables and the file system, without opening
 * an audio device.
 */
#include "engine/platform/SoundHardware.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace driftline {
namespace {

bool HasAlsaCard() {
    // If this can't be opened, getline fails and the answer is no card.
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    // Without a card the list reads " --- no soundcards ---".
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code this does not throw, and a path that can't be checked counts as absent.
    return std::filesystem::exists(path, error);
}

bool HasPulseServer() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && Exists(std::filesystem::path(runtime) / "pulse" / "native");
}

}  // namespace

bool MayHaveSoundOutput() {
    if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return true;
    return HasAlsaCard() || HasPulseServer() || Exists("/dev/dsp");
}

}  // namespace driftline
