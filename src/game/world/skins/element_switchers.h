#pragma once

#include <memory>

#include "framework/view/views/view_behaviour.h"
#include "game/model/modes/game_mode_definition.h"
#include "game/model/modes/game_mode_term_selector.h"
#include "game/model/wallet/currency_definition.h"
#include "game/world/skins/game_mode_elements.h"

namespace engine {
class Graphic;
class Image;
class Localize;
class ParticleSystem;
}  // namespace engine

// Small components that dress a shared piece of the interface in the current mode's colours, sprites and words.
// Where the mode has nothing for an id or a currency, the target stays as it is.
namespace game {

class AGameModeSkin;
class UnitMaterialComponent;

// Applies the mode's look when the view is shown, and when the mode changes while it shows. A disabled one applies
// nothing, and does not catch up when it is enabled again.
class AGameModeElementSwitcher : public AViewBehaviour {
public:
    virtual void SwitchByGameMode(const AGameModeSkin& skin) = 0;

protected:
    void OnShow() override;
    void OnHide() override;
    void SwitchToCurrentMode();
};

// A switcher that changes one component: the one on its own object, unless content names another.
template <class TTarget>
class ATargetSwitcher : public AGameModeElementSwitcher {
public:
    void Describe(Fields& f) override;

protected:
    TTarget& Target() const;

private:
    Ref<TTarget> _target;
};

// Gives its target one of the mode's colours.
template <class TTarget>
class ColorSwitcher : public ATargetSwitcher<TTarget> {
public:
    void Describe(Fields& f) override;
    void SwitchByGameMode(const AGameModeSkin& skin) override;

private:
    std::shared_ptr<GameModeColorID> _colorId;
};

using GameModeColorSwitcher = ColorSwitcher<Graphic>;
using GameModeParticleColorSwitcher = ColorSwitcher<ParticleSystem>;
using GameModeUnitMaterialColorSwitcher = ColorSwitcher<UnitMaterialComponent>;

// Gives an image one of the mode's sprites.
class GameModeSpriteSwitcher : public ATargetSwitcher<Image> {
public:
    void Describe(Fields& f) override;
    void SwitchByGameMode(const AGameModeSkin& skin) override;
    // Takes effect at once.
    void SetSpriteID(std::shared_ptr<GameModeSpriteID> id);

private:
    std::shared_ptr<GameModeSpriteID> _spriteId;
};

// Has a label say what a text is called in the mode.
class GameModeLocalizeTermSwitcher : public ATargetSwitcher<Localize> {
public:
    void Describe(Fields& f) override;
    void SwitchByGameMode(const AGameModeSkin& skin) override;

private:
    std::optional<GameModeTermSelector> _termId;
};

// Takes its look from the currency that plays a certain role in the mode.
template <class TTarget>
class ACurrencySwitcher : public ATargetSwitcher<TTarget> {
public:
    void Describe(Fields& f) override;
    void SwitchByGameMode(const AGameModeSkin& skin) final;

protected:
    virtual void Show(const CurrencyDefinition& currency) = 0;

private:
    GameModeCurrencyID _role = GameModeCurrencyID::Undefined;
};

class GameModeCurrencyColorSwitcher : public ACurrencySwitcher<Graphic> {
public:
    void Describe(Fields& f) override;

private:
    void Show(const CurrencyDefinition& currency) override;

    bool _useBackgroundColor = false;
};

class GameModeCurrencyIconSwitcher : public ACurrencySwitcher<Image> {
public:
    void Describe(Fields& f) override;

private:
    void Show(const CurrencyDefinition& currency) override;

    SpriteSize _spriteSize = SpriteSize::Normal;
};

class GameModeCurrrencyParticleSwitcher : public ACurrencySwitcher<ParticleSystem> {
private:
    void Show(const CurrencyDefinition& currency) override;
};

}  // namespace game
