#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/utilities/term_selector.h"
#include "game/model/wallet/currency_definition.h"

namespace engine {
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

// Shows the amount that it is given, with that currency's icon and colours. It does not follow the wallet.
class CurrencyDisplay : public Component {
public:
    Ref<Text> TextField;
    // The rest are optional. The Localize, on the same text, shows FreeTerm.
    Ref<Localize> TextFieldLoc;
    Ref<Image> CurrencyImage;
    Ref<Image> Background;

    bool UpdateIcon = true;
    game::SpriteSize SpriteSize = game::SpriteSize::Normal;
    bool UpdateTextColor = false;
    bool UpdateBkgColor = false;
    bool SwapColors = false;
    // Groups the digits of a currency that does not use the short notation.
    bool UsePresetFormat = true;
    bool UseTextAdditions = false;
    std::string Prefix;
    std::string Sufix;
    ColoredTermSelector FreeTerm;

    void Describe(Fields& f) override;

    double Amount() const { return _amount; }
    CurrencyID CurrentCurrencyID() const { return _currentCurrencyID; }

    // Of the present currency; the icon and the colours stay as they are.
    virtual void SetCurrency(double amount);
    // Nothing of no currency, which is the price of what cannot be bought, shows as question marks.
    virtual void SetCurrency(CurrencyID id, double amount);
    virtual void SetCurrency(CurrencyID id, double amount, Color textColor);
    void SetCurrency(const CurrencyAmount& amount) { SetCurrency(amount.ID, amount.Value); }
    void SetCurrency(const CurrencyAmount& amount, Color textColor) { SetCurrency(amount.ID, amount.Value, textColor); }

    // Shows a ready text in place of an amount.
    void SetCurrencyText(std::string_view text);
    void SetCurrencyText(CurrencyID id, std::string_view text, std::optional<Color> textColor = std::nullopt);
    // Shows FreeTerm, without an icon, until the next text.
    void SetPriceToFree();

    // With prefix and suffix, but never in the short notation.
    std::string GetFormatedValue(double amount) const { return WithAdditions(FormatPlain(amount)); }

    // Makes `id` the present currency, and takes its icon and colours.
    virtual void UpdateGraphic(CurrencyID id);

protected:
    virtual Color GetTextColor(const CurrencyDefinition& definition) const;
    virtual Color GetBackgroundColor(const CurrencyDefinition& definition) const;
    // The sprite may be null.
    virtual void ShowIcon(const std::shared_ptr<Sprite>& sprite);

private:
    std::string Format(CurrencyID id, double amount) const;
    std::string FormatPlain(double amount) const;
    std::string WithAdditions(std::string_view text) const;

    double _amount = 0;
    CurrencyID _currentCurrencyID = CurrencyID::Undefined;
};

// A display whose icon appears in several images, such as a pile. It ignores SwapColors.
class CurrencyDisplayMultiSprite : public CurrencyDisplay {
public:
    std::vector<Ref<Image>> CurrencyImages;

    void Describe(Fields& f) override;

protected:
    Color GetTextColor(const CurrencyDefinition& definition) const override { return definition.TextColor(); }
    Color GetBackgroundColor(const CurrencyDefinition& definition) const override;
    void ShowIcon(const std::shared_ptr<Sprite>& sprite) override;
};

// A display with a second text for an amount on top, such as a bonus.
class CurrencyAdditionDisplay : public CurrencyDisplay {
public:
    Ref<Text> AdditionText;

    void Describe(Fields& f) override;

    void SetCurrencyAddition(int amount);
};

// Shows only a currency's icon.
class CurrencyIconDisplay : public Component {
public:
    game::SpriteSize SpriteSize = game::SpriteSize::Normal;
    Ref<Image> CurrencyImage;

    void Describe(Fields& f) override;

    void SetCurrency(CurrencyID id);
};

}  // namespace game

namespace game {

// Beside a display that shows a price: while the wallet holds less than that, the amount takes the alert colour, so
// that a price that cannot be paid does not look payable. A tap still goes where it went.
class PriceAffordability : public Component {
public:
    Ref<CurrencyDisplay> Display;
    Color ShortColor = Color::Parse("#ff5a52").value();

    void Describe(Fields& f) override;
    void LateUpdate() override;

    bool IsShort() const { return _isShort; }

private:
    bool _isShort = false;
    Color _ownColor;
};

}  // namespace game
