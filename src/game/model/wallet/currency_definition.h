#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/model/wallet/currency_amount.h"

namespace engine {
class Sprite;
}

namespace game {

BOOST_DEFINE_ENUM_CLASS(SpriteSize, Small, Normal, Large, Huge, Outline, RewardMinor, RewardMajor)

// How a gain travels to the currency bar.
BOOST_DEFINE_ENUM_CLASS(CurrencyFlyInType, None, Single, Particles)

// The looks of a currency. Art is scalable, so a size without a sprite of its own shows the normal one.
class CurrencySkin : public Described {
public:
    Color TextColor;
    Color BackgroundColor;
    std::shared_ptr<Sprite> SmallSprite;
    std::shared_ptr<Sprite> NormalSprite;
    std::shared_ptr<Sprite> LargeSprite;
    std::shared_ptr<Sprite> HugeSprite;
    std::shared_ptr<Sprite> OutlineSprite;
    std::shared_ptr<Sprite> RewardSpriteMinor;
    std::shared_ptr<Sprite> RewardSpriteMajor;
    // What the particles of a fly-in show.
    std::shared_ptr<Sprite> ParticleTexture;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    std::shared_ptr<Sprite> GetSprite(SpriteSize size) const;
};

// One currency: its starting amount, how its amounts are shown, and its looks.
class CurrencyDefinition : public Described {
public:
    CurrencyID ID = CurrencyID::Undefined;
    std::int64_t DefaultValue = 0;
    // The remote value of this key replaces the starting amount.
    bool OverrideFromRemoteConfig = false;
    std::string RemoteConfigID;
    // Amounts are shown in the short notation.
    bool ConvertCurrency = false;
    CurrencyFlyInType FlyInType = CurrencyFlyInType::None;
    bool DisplayInBar = false;

    void Describe(Fields& f) override;
    void Check() const override;

    // Without a skin the colours are clear and the sprites null.
    Color TextColor() const { return _currencySkin ? _currencySkin->TextColor : Color::Clear(); }
    Color BackgroundColor() const { return _currencySkin ? _currencySkin->BackgroundColor : Color::Clear(); }
    std::shared_ptr<Sprite> GetSprite(SpriteSize size) const;
    std::shared_ptr<Sprite> ParticleTexture() const;

    // Each game mode dresses its currencies in its own way.
    void OverrideSkin(std::shared_ptr<CurrencySkin> skin) { _currencySkin = std::move(skin); }

private:
    std::shared_ptr<CurrencySkin> _currencySkin;
};

class CurrencyDefinitions : public Described {
public:
    std::vector<std::shared_ptr<CurrencyDefinition>> List;

    void Describe(Fields& f) override;
    void Check() const override;
};

}  // namespace game
