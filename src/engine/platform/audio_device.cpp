#include "engine/platform/audio_device.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {

AudioDevice::AudioDevice(std::shared_ptr<Mixer> mixer) : _mixer(std::move(mixer)) {
    SDL_AudioSpec format{};
    format.freq = SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.userdata = _mixer.get();
    format.callback = [](void* source, Uint8* stream, int bytes) {
        static_cast<Mixer*>(source)->Mix({reinterpret_cast<Vec2*>(stream), bytes / sizeof(Vec2)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) Log::Info("Playing without sound: {}", SDL_GetError());
    SetPaused(false);
}

AudioDevice::~AudioDevice() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

}  // namespace engine
