#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

// For the tutor's animations: types out what her label says while she mumbles along, and makes her other sounds.
class TutorVoice : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;
    void DescribeMethods(Methods& m) override;

private:
    void Speak();
    void PlayPoseSound();
    void PlayCheerSound();

    Ref<Text> _label;
    float _charactersPerSecond = 55;

    Tween _typing;
    int _linesSpoken = 0;
};

}  // namespace game
