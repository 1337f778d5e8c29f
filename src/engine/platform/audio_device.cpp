/*
 * Opens an SDL output that pulls sound from the mixer through a callback on SDL's own audio
 * thread. Pausing closes the device and resuming opens a new one, so _device is 0 both while
 * paused and when none could be opened.
 */
#include "engine/platform/audio_device.h"

#include <SDL.h>

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// 0 if there is no device.
SDL_AudioDeviceID StartPlaying(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* stream, int bytes) {
        static_cast<Mixer*>(source)->Mix({reinterpret_cast<Vec2*>(stream), bytes / sizeof(Vec2)});
    };
    // No format changes are allowed, so SDL converts where the hardware differs and Mix gets
    // stereo floats at SampleRate. A new device starts paused, hence the next call.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

AudioDevice::AudioDevice(std::shared_ptr<Mixer> mixer) : _mixer(std::move(mixer)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = StartPlaying(*_mixer);
    if (_device == 0) Log::Info("Playing without sound: {}", SDL_GetError());
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks before the mixer they point to can be released.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    // A device that is only paused keeps its thread busy writing silence.
    if (paused && _device != 0) SDL_CloseAudioDevice(std::exchange(_device, 0));
    if (!paused && _device == 0) _device = StartPlaying(*_mixer);
}

}  // namespace engine
