/*
 * Keeps colours, sprites, texts and particles in step with the current game mode. While shown, a
 * switcher listens for mode changes, and each change runs SwitchToCurrentMode, which passes the
 * skin to the subclass's SwitchByGameMode. Currency switchers go one step further and turn a role
 * into the mode's currency before calling Show. Where an ID or currency isn't found, the target
 * keeps its present look.
 */
#include "game/world/skins/element_switchers.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/render/particle_system.h"
#include "game/model/modes/game_mode.h"
#include "game/model/wallet/currency.h"
#include "game/world/skins/current_skin.h"
#include "game/world/views/colorized_effect.h"

namespace game {
namespace {

// ColorSwitcher picks among these overloads by the type of its target, so a new target type needs
// its own Recolor.
void Recolor(Graphic& graphic, const Color& color) {
    graphic.SetColor(color);
}

void Recolor(ParticleSystem& particles, const Color& color) {
    particles.StartColor = color;
}

void Recolor(UnitMaterialComponent& part, const Color& color) {
    part.UnitMaterial.Color = color;
}

}  // namespace

REGISTER_TYPE(GameModeColorSwitcher);
REGISTER_TYPE(GameModeParticleColorSwitcher);
REGISTER_TYPE(GameModeUnitMaterialColorSwitcher);
REGISTER_TYPE(GameModeSpriteSwitcher);
REGISTER_TYPE(GameModeLocalizeTermSwitcher);
REGISTER_TYPE(GameModeCurrencyColorSwitcher);
REGISTER_TYPE(GameModeCurrencyIconSwitcher);
REGISTER_TYPE(GameModeCurrrencyParticleSwitcher);

void AGameModeElementSwitcher::OnShow() {
    GameMode::OnGameModeChanged.Add(this, &AGameModeElementSwitcher::SwitchToCurrentMode);
    // Mode changes that happened while this was hidden went unheard, so it catches up at once.
    SwitchToCurrentMode();
}

void AGameModeElementSwitcher::OnHide() {
    GameMode::OnGameModeChanged.Remove(this, &AGameModeElementSwitcher::SwitchToCurrentMode);
}

void AGameModeElementSwitcher::SwitchToCurrentMode() {
    const std::shared_ptr<AGameModeSkin> skin = CurrentSkin();
    // SetSpriteID can also lead here while this is disabled; the ID is stored all the same and
    // used at the next switch.
    if (skin && IsEnabled()) SwitchByGameMode(*skin);
}

template <class TTarget>
void ATargetSwitcher<TTarget>::Describe(Fields& f) {
    AGameModeElementSwitcher::Describe(f);
    f("Target", _target);
}

template <class TTarget>
TTarget& ATargetSwitcher<TTarget>::Target() const {
    // With no target set, the component is looked up on this object, which must then have one.
    return _target ? *_target : *GetComponent<TTarget>();
}

template <class TTarget>
void ColorSwitcher<TTarget>::Describe(Fields& f) {
    ATargetSwitcher<TTarget>::Describe(f);
    f("ColorID", _colorId);
}

template <class TTarget>
void ColorSwitcher<TTarget>::SwitchByGameMode(const AGameModeSkin& skin) {
    // The base class depends on TTarget, so Target() is found only through this->.
    if (const auto color = skin.GameModeColors.Find(_colorId)) Recolor(this->Target(), *color);
}

void GameModeSpriteSwitcher::Describe(Fields& f) {
    ATargetSwitcher::Describe(f);
    f("SpriteID", _spriteId);
}

void GameModeSpriteSwitcher::SetSpriteID(std::shared_ptr<GameModeSpriteID> id) {
    _spriteId = std::move(id);
    SwitchToCurrentMode();
}

void GameModeSpriteSwitcher::SwitchByGameMode(const AGameModeSkin& skin) {
    if (const auto sprite = skin.GameModeSprites.Find(_spriteId)) Target().SetSprite(*sprite);
}

void GameModeLocalizeTermSwitcher::Describe(Fields& f) {
    ATargetSwitcher::Describe(f);
    f("TermID", _termId);
}

// The skin is not read: the term comes from the ID itself, asked again at every switch.
void GameModeLocalizeTermSwitcher::SwitchByGameMode(const AGameModeSkin&) {
    if (_termId) Target().SetTerm(_termId->Term());
}

template <class TTarget>
void ACurrencySwitcher<TTarget>::Describe(Fields& f) {
    ATargetSwitcher<TTarget>::Describe(f);
    f("GameModeCurrencyID", _role);
}

// The role is fixed, but the currency behind it depends on the mode, so it is resolved anew each
// time. Undefined means that no role was chosen.
template <class TTarget>
void ACurrencySwitcher<TTarget>::SwitchByGameMode(const AGameModeSkin&) {
    if (_role == GameModeCurrencyID::Undefined) return;
    const CurrencyID id = GameMode::GetGameModeCurrency(_role);
    if (const auto currency = Currency::Instance()->GetCurrencyDefinition(id)) Show(*currency);
}

void GameModeCurrencyColorSwitcher::Describe(Fields& f) {
    ACurrencySwitcher::Describe(f);
    f("UseBackgroundColor", _useBackgroundColor);
}

void GameModeCurrencyColorSwitcher::Show(const CurrencyDefinition& currency) {
    Target().SetColor(_useBackgroundColor ? currency.BackgroundColor() : currency.TextColor());
}

void GameModeCurrencyIconSwitcher::Describe(Fields& f) {
    ACurrencySwitcher::Describe(f);
    f("SpriteSize", _spriteSize);
}

void GameModeCurrencyIconSwitcher::Show(const CurrencyDefinition& currency) {
    Target().SetSprite(currency.GetSprite(_spriteSize));
}

void GameModeCurrrencyParticleSwitcher::Show(const CurrencyDefinition& currency) {
    // Replaces the whole list, so only this currency's texture is left.
    Target().Sprites = {currency.ParticleTexture()};
}

}  // namespace game
