#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Mixer;

// Plays a mixer's stream on the default sound device. Without one the game is silent, and goes on.
class AudioDevice {
public:
    explicit AudioDevice(std::shared_ptr<Mixer> mixer);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void SetPaused(bool paused);

private:
    std::shared_ptr<Mixer> _mixer;
    std::uint32_t _device = 0;
};

}  // namespace engine
