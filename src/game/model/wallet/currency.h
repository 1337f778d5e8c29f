#pragma once

#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/core/numbers/sdouble.h"
#include "game/model/records/save_file.h"
#include "game/model/wallet/currency_definition.h"
#include "game/model/wallet/currency_so.h"

namespace game {

class CurrencyMultiReward;

// The wallet: the player's amount of every currency, and beside each the amount that the animated counters show.
//
// Until it has been built from its file every amount reads 0 and every change is ignored. After that, using a currency
// that it does not hold is an error. A change reaches the file only through `save` or a call of Save.
class Currency : public Component {
public:
    // The position of a change that the currency bar shows at once, without a fly-in.
    static inline const Vec3 NoFlyIn{-std::numeric_limits<float>::infinity()};

    bool SetAsMainInstance = true;
    std::shared_ptr<CurrencyDefinitions> Definitions;

    // New amount, change as it was asked for, and where on the screen it happened. The general signal comes first.
    Signal<CurrencyID, double, double, Vec3> SignalOnCurrencyChange;
    Signal<double, double, Vec3> SignalOnCoinsChange;
    Signal<double, double, Vec3> SignalOnDiamondsChange;
    Signal<double, double, Vec3> SignalOnTownToolsChange;
    // Displayed amount and change.
    Signal<CurrencyID, double, double> SignalOnCurrencyDisplayValueChange;
    Signal<double, double> SignalOnCoinsDisplayValueChange;
    Signal<double, double> SignalOnDiamondsDisplayValueChange;
    Signal<double, double> SignalOnGoldBarsDisplayValueChange;

    static Ref<Currency> Instance() { return _instance; }
    void SetMainInstance() { _instance = this; }

    void Describe(Fields& f) override;

    bool IsBuilt() const { return _isBuilt; }

    double GetCurrency(CurrencyID id) const;
    bool HasEnoughCurrency(CurrencyID id, double minAmount) const { return GetCurrency(id) >= minAmount; }
    bool HasEnoughCurrency(const CurrencyAmount& amount) const { return HasEnoughCurrency(amount.ID, amount.Value); }

    // The result stays between 0 and the largest double.
    void AddCurrency(CurrencyID id, double amount, Vec3 position, bool save = false);
    void AddCurrency(CurrencyID id, double amount, bool save = false) { AddCurrency(id, amount, Vec3(), save); }
    void AddCurrency(const CurrencyAmount& amount, Vec3 position, bool save = false);
    void AddCurrency(const CurrencyAmount& amount, bool save = false) { AddCurrency(amount, Vec3(), save); }
    void AddCurrencies(std::span<const CurrencyAmount> amounts, bool save);

    // Spending more than is held leaves 0.
    void SpendCurrency(CurrencyID id, double amount, Vec3 position, bool save = false);
    void SpendCurrency(CurrencyID id, double amount, bool save = false) { SpendCurrency(id, amount, Vec3(), save); }
    void SpendCurrency(const CurrencyAmount& amount, Vec3 position, bool save = false);
    void SpendCurrency(const CurrencyAmount& amount, bool save = false) { SpendCurrency(amount, Vec3(), save); }

    void SetCurrency(CurrencyID id, double amount, Vec3 position, bool save = false);
    void SetCurrency(CurrencyID id, double amount, bool save = false) { SetCurrency(id, amount, Vec3(), save); }

    // These two read -1 in a wallet without that currency.
    double Coins() const { return AmountOrMissing(CurrencyID::Coins); }
    double Diamonds() const { return AmountOrMissing(CurrencyID::Diamonds); }
    void SetCoins(double amount, Vec3 position, bool save = false);
    void SetCoins(double amount, bool save = false) { SetCoins(amount, Vec3(), save); }
    void SetDiamonds(double amount, Vec3 position, bool save = false);
    void SetDiamonds(double amount, bool save = false) { SetDiamonds(amount, Vec3(), save); }
    // Unlike the other ways of adding, this may leave less than nothing.
    void AddCoins(double amount, Vec3 position, bool save = false);
    void AddCoins(double amount, bool save = false) { AddCoins(amount, Vec3(), save); }
    void AddDiamonds(double amount, Vec3 position, bool save = false);
    void AddDiamonds(double amount, bool save = false) { AddDiamonds(amount, Vec3(), save); }

    double GetDisplayValue(CurrencyID id) const;
    void SetCurrencyDisplayValue(CurrencyID id, double amount);
    void AddCurrencyDisplayValue(CurrencyID id, double amount);
    // Makes the displayed amount the real one.
    void RefreshDisplayValue(CurrencyID id);
    void RefreshAllDisplayValues();

    // Each is null when there is none.
    std::shared_ptr<CurrencyDefinition> GetCurrencyDefinition(CurrencyID id) const;
    std::shared_ptr<CurrencyMultiReward> GetFirstCurrencyMultiReward(std::string_view rewardID) const;
    std::shared_ptr<CurrencyMultiReward> GetCurrencyMultiReward(std::string_view rewardID,
                                                                std::string_view specialID) const;

    // Copies the amounts into the record and has it written as urgently as the flag says.
    void Save(DirtyFlag dirtyFlag);
    SaveFile<CurrencySO>& GetCurrencyDS() const { return *_currencyDS; }

protected:
    void Awake() override { Initialize(); }

    // Builds the amounts from the loaded record, on the main thread.
    virtual void InitCurrency();
    virtual std::int64_t GetDefaultValue(const CurrencyDefinition& definition) const { return definition.DefaultValue; }
    virtual std::string GetDataStorageSaveName() const = 0;

private:
    struct CurrencySafeItem {
        CurrencyID ID;
        SDouble Value;
        double DisplayValue;
    };

    void Initialize();

    const CurrencySafeItem* FindItem(CurrencyID id) const;
    const CurrencySafeItem& Item(CurrencyID id) const;
    CurrencySafeItem& Item(CurrencyID id);
    double AmountOrMissing(CurrencyID id) const;

    void Change(CurrencyID id, double newAmount, double change, Vec3 position, bool save);
    void ChangeDisplayValue(CurrencyID id, double newAmount, double change);

    static inline PerRunRef<Currency> _instance;

    std::vector<std::shared_ptr<CurrencyMultiReward>> _currencyMultiRewards;
    std::unique_ptr<SaveFile<CurrencySO>> _currencyDS;
    // One for each item of the record, in the same order; those of unknown currencies are only carried along.
    std::vector<CurrencySafeItem> _safeItems;
    bool _isBuilt = false;
};

}  // namespace game
