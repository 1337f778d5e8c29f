/*
 * Describes the currency definitions and their skins as data and checks them. A skin fills its
 * missing sprites from the normal one in OnFieldsChanged, so GetSprite can hand out a field as it
 * stands. A definition forwards sprite requests to its skin, if it has one, and the list rejects
 * null entries and repeated IDs.
 */
#include "game/model/wallet/currency_definition.h"

#include <set>
#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace game {

REGISTER_TYPE(CurrencySkin);
REGISTER_TYPE(CurrencyDefinitions);

void CurrencySkin::Describe(Fields& f) {
    f("TextColor", TextColor)("BackgroundColor", BackgroundColor);
    f("SmallSprite", SmallSprite).Required("NormalSprite", NormalSprite)("LargeSprite", LargeSprite);
    f("HugeSprite", HugeSprite)("OutlineSprite", OutlineSprite)("ParticleTexture", ParticleTexture);
    f("RewardSpriteMinor", RewardSpriteMinor)("RewardSpriteMajor", RewardSpriteMajor);
}

// Relies on NormalSprite, which Describe marks as required. A skin with just Normal and Large set
// shows Normal for the other sizes and for the particles.
void CurrencySkin::OnFieldsChanged() {
    for (auto* sprite : {&SmallSprite, &LargeSprite, &HugeSprite, &OutlineSprite, &RewardSpriteMinor,
                         &RewardSpriteMajor, &ParticleTexture}) {
        if (!*sprite) *sprite = NormalSprite;
    }
}

std::shared_ptr<Sprite> CurrencySkin::GetSprite(SpriteSize size) const {
    switch (size) {
        case SpriteSize::Small: return SmallSprite;
        case SpriteSize::Normal: return NormalSprite;
        case SpriteSize::Large: return LargeSprite;
        case SpriteSize::Huge: return HugeSprite;
        case SpriteSize::Outline: return OutlineSprite;
        case SpriteSize::RewardMinor: return RewardSpriteMinor;
        case SpriteSize::RewardMajor: return RewardSpriteMajor;
    }
    // Reached only by a value that is none of the enumerators.
    throw std::out_of_range("size");
}

void CurrencyDefinition::Describe(Fields& f) {
    f("ID", ID)("DefaultValue", DefaultValue);
    f("OverrideFromRemoteConfig", OverrideFromRemoteConfig)("RemoteConfigID", RemoteConfigID);
    f("ConvertCurrency", ConvertCurrency)("FlyInType", FlyInType)("DisplayInBar", DisplayInBar)("Skin", _currencySkin);
}

void CurrencyDefinition::Check() const {
    Require(ID != CurrencyID::Undefined, "a currency needs an ID");
    Require(DefaultValue >= 0, "DefaultValue must not be negative");
}

std::shared_ptr<Sprite> CurrencyDefinition::GetSprite(SpriteSize size) const {
    return _currencySkin ? _currencySkin->GetSprite(size) : nullptr;
}

std::shared_ptr<Sprite> CurrencyDefinition::ParticleTexture() const {
    return _currencySkin ? _currencySkin->ParticleTexture : nullptr;
}

void CurrencyDefinitions::Describe(Fields& f) {
    f("List", List);
}

void CurrencyDefinitions::Check() const {
    std::set<CurrencyID> seen;
    for (const auto& definition : List) {
        // The null test comes first, since the insertion reads the definition's ID. The insertion
        // reports false for an ID already seen, so a second Coins entry fails.
        Require(definition && seen.insert(definition->ID).second, "each currency is defined once");
    }
}

}  // namespace game
