#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

// Credits the music of every mode: the authors in a line, and below them each licence once.
class MusicAttributionsDisplay : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Start() override;

    Ref<Text> _text;
};

}  // namespace game
