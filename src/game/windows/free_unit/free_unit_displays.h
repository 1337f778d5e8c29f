#pragma once

#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Image;
}

namespace game {

class UnitFreeVideoButton;

// Keeps the main screen's free-unit button on the level that is on offer.
class MainScreenInstantButtonSwitcher : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

    Ref<UnitFreeVideoButton> FreeVideoButton;
    Ref<Image> FreeUnitImage;

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;
    void OnShow() override;
    void OnHide() override;

    void DisplayBestLevel();
};

// Shows how long it is until the next free unit, and a tag once it is there.
class FreeOfferCooldownDisplay : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Image> CooldownFill;
    Ref<SceneObject> FreeTag;

private:
    void Update() override;
};

// Has its object, which must be authored as active, show only while a rewarded video is ready.
class ShowOnlyWhenRewardedAdAvailable : public Component {
private:
    void Awake() override;
};

}  // namespace game
