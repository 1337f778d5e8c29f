#pragma once

#include "engine/audio/sound.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class EarningAreaFood;
class EarningRecipe;
class EarningUnit;

// Cooks while any recipe is being prepared, and tosses each finished dish onto the conveyor.
class Chef : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;

    void OnPreparingStateChanged(EarningRecipe& recipe, bool isPreparing);
    void OnUnitSpawned(EarningUnit& unit);
    void SetPreparing(bool isPreparing);

    Ref<Animator> _animator;
    Ref<Image> _completedFood;

    Ref<EarningAreaFood> _kitchen;
    SoundLoop _preparingNoise;
    bool _isPreparing = false;
};

}  // namespace game
