#pragma once

#include <memory>
#include <vector>

#include "fx/prelude.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace fx {

// Reveals a row of stars one by one with a flash, and then lets each pulse in turn. It counts frames, not seconds.
class StarAnimation : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void Show();
    void Hide();
    // Hides every star, and starts their pulses anew.
    void Reset();

private:
    struct DelayTime {
        int Delay = 100;  // between pulses
        int CurrentDelay = 0;
        int Time = 20;  // of a pulse
        int CurrentTime = 0;
    };

    struct Star {
        // Above 1 it glows.
        float Glow() const;
        void SetGlow(float alpha) const;

        Ref<SpriteRenderer> Renderer;
        std::shared_ptr<Material> OwnMaterial;
        DelayTime Timing = {};
    };

    void Awake() override;
    void OnEnable() override { Show(); }
    void Update() override;
    void RevealNext();
    void Pulse(Star& star) const;

    int _speed = 5;  // frames between two reveals
    std::vector<Ref<SpriteRenderer>> _sprites;
    float _startDelay = 0;
    float _defaultScale = 1;
    float _offsetScale = 0.25f;

    std::vector<Star> _stars;
    std::size_t _revealed = 0;
    int _frames = 0;
    float _startDelayLeft = 0;
    bool _showing = false;
};

}  // namespace fx
