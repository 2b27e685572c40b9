/*
 * Owns the OpenAL device and context, and moves the listener with the main camera. OpenDevice and
 * OpenLoopback differ in the device and attributes they hand to Open, which makes the new context
 * current for later OpenAL calls. Without a device or context, context_ stays null, IsOpen is
 * false and OnPhase does nothing. Render needs OpenLoopback to have succeeded first.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/core/Log.h"
#include "engine/platform/SoundHardware.h"
#include "engine/render/Camera.h"

namespace driftline {

AudioOutput::~AudioOutput() {
    if (context_) {
        // A context has to be released before it is destroyed, and destroyed before its device is
        // closed. The device has its own test because it can be open without a context.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void AudioOutput::OpenDevice() {
    Open(MayHaveSoundOutput() ? alcOpenDevice(nullptr) : nullptr, nullptr);
}

void AudioOutput::OpenLoopback() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void AudioOutput::Open(ALCdevice* device, const int* attributes) {
    device_ = device;
    if (device_) context_ = alcCreateContext(device_, attributes);
    if (!context_) return Log::Warning("There is no audio device: playing without sound");
    alcMakeContextCurrent(context_);
}

void AudioOutput::Render(std::span<float> interleaved) {
    // OpenAL counts stereo frames, not floats: a span of 882 floats asks for 441 frames, or 10 ms
    // at 44100 Hz.
    alcRenderSamplesSOFT(device_, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

void AudioOutput::OnPhase(FramePhase phase) {
    const Camera* camera = phase == FramePhase::Effects && IsOpen() ? Camera::Main() : nullptr;
    if (!camera) return;
    // OpenAL is right-handed: z is flipped on the way in.
    const Vector3 position = camera->Object().Position(), forward = camera->Object().Forward(),
                  up = camera->Object().Up();
    const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace driftline
