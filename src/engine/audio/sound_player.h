#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

// Lets content play an effect without any code: when the object is enabled, or when a clip's event calls PlaySound.
class SoundPlayer : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void Play() { Sound::Play(_clip, _options); }

private:
    void OnEnable() override;

    SoundClipPtr _clip;
    PlayOptions _options;
    bool _playOnEnable = false;
};

}  // namespace engine
