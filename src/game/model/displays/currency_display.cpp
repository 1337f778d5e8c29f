/*
 * Turns a currency and an amount into text, icon and colours on the UI. A call with an id goes
 * through UpdateGraphic, which remembers the currency and takes its look from the wallet's
 * definition, and then writes the text; a call without one reuses the remembered currency.
 * PriceAffordability reads that remembered state back every LateUpdate and colours the same text,
 * so both write to one colour.
 */
#include "game/model/displays/currency_display.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/currency_convertor.h"
#include "framework/core/format/format_helper.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(CurrencyDisplay);
REGISTER_TYPE(CurrencyDisplayMultiSprite);
REGISTER_TYPE(CurrencyAdditionDisplay);
REGISTER_TYPE(CurrencyIconDisplay);
REGISTER_TYPE(PriceAffordability);

namespace {

constexpr const char* UnknownAmount = "????";

// Null without a wallet as well, so callers need only one check for both cases.
std::shared_ptr<CurrencyDefinition> DefinitionOf(CurrencyID id) {
    const Ref<Currency> wallet = Currency::Instance();
    return wallet ? wallet->GetCurrencyDefinition(id) : nullptr;
}

bool IsUnknown(CurrencyID id, double amount) {
    return id == CurrencyID::Undefined && amount == 0;
}

}  // namespace

void CurrencyDisplay::Describe(Fields& f) {
    f.Required("TextField", TextField)("TextFieldLoc", TextFieldLoc);
    f("CurrencyImage", CurrencyImage)("Background", Background)("UpdateIcon", UpdateIcon)("SpriteSize", SpriteSize);
    f("UpdateTextColor", UpdateTextColor)("UpdateBkgColor", UpdateBkgColor)("SwapColors", SwapColors);
    f("UsePresetFormat", UsePresetFormat)("UseTextAdditions", UseTextAdditions)("Prefix", Prefix)("Sufix", Sufix);
    f("FreeTerm", FreeTerm);
}

// Without a present currency any amount shows as question marks, though it is still stored for
// Amount().
void CurrencyDisplay::SetCurrency(double amount) {
    _amount = amount;
    SetCurrencyText(_currentCurrencyID == CurrencyID::Undefined ? UnknownAmount : Format(_currentCurrencyID, amount));
}

void CurrencyDisplay::SetCurrency(CurrencyID id, double amount) {
    SetCurrencyText(id, IsUnknown(id, amount) ? UnknownAmount : Format(id, amount));
    _amount = amount;
}

void CurrencyDisplay::SetCurrency(CurrencyID id, double amount, Color textColor) {
    // The qualified call skips virtual dispatch, so an override of the two-argument form does not
    // run from here. The colour must follow it, since UpdateGraphic may colour the text too.
    CurrencyDisplay::SetCurrency(id, amount);
    if (!IsUnknown(id, amount)) TextField->SetColor(textColor);
}

void CurrencyDisplay::SetCurrencyText(std::string_view text) {
    // The Localize shares this text and, while enabled, also tells PriceAffordability that the
    // price is free.
    if (TextFieldLoc) TextFieldLoc->SetEnabled(false);
    TextField->SetText(WithAdditions(text));
}

void CurrencyDisplay::SetCurrencyText(CurrencyID id, std::string_view text, std::optional<Color> textColor) {
    // Has to come before the explicit colour, which would otherwise be overwritten when
    // UpdateTextColor is set.
    UpdateGraphic(id);
    SetCurrencyText(text);
    if (textColor) TextField->SetColor(*textColor);
}

void CurrencyDisplay::SetPriceToFree() {
    if (TextFieldLoc) {
        TextFieldLoc->SetEnabled(true);
        TextFieldLoc->SetTerm(FreeTerm.Term);
    }
    if (CurrencyImage) CurrencyImage->SetEnabled(false);
}

void CurrencyDisplay::UpdateGraphic(CurrencyID id) {
    // Stored before the lookup, so the id is remembered even when it has no definition. In that
    // case the icon is hidden and the colours stay as they were.
    _currentCurrencyID = id;
    const auto definition = DefinitionOf(id);
    if (!definition) {
        if (CurrencyImage) CurrencyImage->SetEnabled(false);
        return;
    }

    if (UpdateIcon) ShowIcon(definition->GetSprite(SpriteSize));
    if (UpdateTextColor) TextField->SetColor(GetTextColor(*definition));
    if (UpdateBkgColor && Background) Background->SetColor(GetBackgroundColor(*definition));
}

Color CurrencyDisplay::GetTextColor(const CurrencyDefinition& definition) const {
    return SwapColors ? definition.BackgroundColor() : definition.TextColor();
}

Color CurrencyDisplay::GetBackgroundColor(const CurrencyDefinition& definition) const {
    return SwapColors ? definition.TextColor() : definition.BackgroundColor();
}

// A null sprite keeps the previous picture but still shows the image. Both the component and its
// object are switched on, as either one being off would hide it.
void CurrencyDisplay::ShowIcon(const std::shared_ptr<Sprite>& sprite) {
    if (!CurrencyImage) return;
    if (sprite) CurrencyImage->SetSprite(sprite);
    CurrencyImage->SetEnabled(true);
    CurrencyImage->Object().SetActive(true);
}

std::string CurrencyDisplay::Format(CurrencyID id, double amount) const {
    const auto definition = DefinitionOf(id);
    return definition && definition->ConvertCurrency ? CurrencyConvertor::Convert(amount) : FormatPlain(amount);
}

// The plain form keeps 15 significant digits, which hides binary rounding: 0.1 + 0.2 shows as 0.3.
// From 1e15 on it turns to an exponent, as in 1E+15.
std::string CurrencyDisplay::FormatPlain(double amount) const {
    return UsePresetFormat ? FormatHelper::FormatLargeNumber(amount) : fmt::format("{:.15G}", amount);
}

std::string CurrencyDisplay::WithAdditions(std::string_view text) const {
    return UseTextAdditions ? fmt::format("{}{}{}", Prefix, text, Sufix) : std::string(text);
}

void CurrencyDisplayMultiSprite::Describe(Fields& f) {
    CurrencyDisplay::Describe(f);
    f("CurrencyImages", CurrencyImages);
}

Color CurrencyDisplayMultiSprite::GetBackgroundColor(const CurrencyDefinition& definition) const {
    return definition.BackgroundColor();
}

void CurrencyDisplayMultiSprite::ShowIcon(const std::shared_ptr<Sprite>& sprite) {
    // Unlike the base class, a null sprite changes nothing here, not even whether the main image
    // is shown.
    if (!sprite) return;
    CurrencyDisplay::ShowIcon(sprite);
    for (const Ref<Image>& image : CurrencyImages) {
        if (image) image->SetSprite(sprite);
    }
}

void CurrencyAdditionDisplay::Describe(Fields& f) {
    CurrencyDisplay::Describe(f);
    f.Required("AdditionText", AdditionText);
}

void CurrencyAdditionDisplay::SetCurrencyAddition(int amount) {
    AdditionText->SetText(fmt::format("+{}", amount));
    AdditionText->Object().SetActive(true);
}

void CurrencyIconDisplay::Describe(Fields& f) {
    f("SpriteSize", SpriteSize)("CurrencyImage", CurrencyImage);
}

void CurrencyIconDisplay::SetCurrency(CurrencyID id) {
    if (!CurrencyImage) return;
    const auto definition = DefinitionOf(id);
    // A currency with a definition but no sprite keeps the old picture and stays visible; only a
    // missing definition hides the image.
    if (const auto sprite = definition ? definition->GetSprite(SpriteSize) : nullptr) CurrencyImage->SetSprite(sprite);
    CurrencyImage->SetEnabled(definition != nullptr);
}

void PriceAffordability::Describe(Fields& f) {
    f.Required("Display", Display)("ShortColor", ShortColor);
}

// Polls, so that a change in the wallet and a change in the display are both noticed. The
// comparison is strict: with a price of 80, a wallet of 79 is short and one of 80 is not.
void PriceAffordability::LateUpdate() {
    const Ref<Currency> wallet = Currency::Instance();
    const CurrencyID id = Display->CurrentCurrencyID();
    const bool isFree = Display->TextFieldLoc && Display->TextFieldLoc->IsEnabled();
    const bool isShort =
        wallet && id != CurrencyID::Undefined && !isFree && wallet->GetCurrency(id) < Display->Amount();
    Text& text = *Display->TextField;
    // The display may have coloured the text anew since.
    if (isShort && text.GetColor() != ShortColor) {
        // Saved only while the text is not yet in ShortColor; otherwise the next frame would save
        // the alert colour as the text's own.
        _ownColor = text.GetColor();
        text.SetColor(ShortColor);
    } else if (!isShort && _isShort && text.GetColor() == ShortColor) {
        // Reached only if the text still has the alert colour. If the display has recoloured it
        // meanwhile, the newer colour stays.
        text.SetColor(_ownColor);
    }
    _isShort = isShort;
}

}  // namespace game
