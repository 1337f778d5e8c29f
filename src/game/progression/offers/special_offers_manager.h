#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "framework/core/root/singleton.h"
#include "framework/core/timers/timer_controller.h"
#include "game/model/events/game_events.h"
#include "game/progression/offers/special_offer_pack.h"
#include "services/store/store.h"

namespace game {

using OfferPack = std::shared_ptr<const SpecialOfferRewardPack>;

// The context of the "SpecialOffer" window.
struct SpecialOfferContext {
    SpecialOfferSource Source = SpecialOfferSource::Undefined;
    OfferPack RewardPack;
};

struct SpecialOfferWindowResult {
    bool Bought = false;
};

// Runs one timed offer at a time in the main mode: when the next one starts, which pack of the ladder it is, when the
// running one pops up again, and the books on what was shown, bought and let expire. It also hands over what the store
// reports as paid, so that no purchase depends on a window still being open when the answer comes.
class SpecialOffersManager : public Singleton<SpecialOffersManager> {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    static Ref<TimerController> SpecialOfferTimerRef();
    static Ref<TimerController> SpecialOfferCooldownTimerRef();

    bool IsOfferTimerRunning() const;
    std::span<const SpecialOfferRewardPack> SpecialOffers() const;
    const SpecialOfferSharedParams& SharedParameters() const { return _config->SharedParameters; }
    int ActiveOfferIndex() const { return _activeOfferIndex; }
    void SetActiveOfferIndex(int index) { _activeOfferIndex = index; }
    // Null while no pack is active.
    OfferPack GetActiveOffer() const;
    OfferPack TryGetOfferByID(std::string_view id) const;
    int GetOfferIndex(const SpecialOfferRewardPack& pack) const;

    bool TryStartOffer();
    // True when it has opened the offer.
    bool OnMainScreenFocus();
    void ShowActiveOffer();
    static void OpenSpecialOfferWindow(SpecialOfferSource source, const OfferPack& pack);

    // The offer's time stands still while the player pays: the timer is expired, and that expiry is not counted.
    void PauseTimer();
    void ResumeTimer();
    void ClearPauseData();
    // Asks the store for the pack, pausing the offer meanwhile. False, with the offer going on, if the store cannot
    // start a purchase now.
    bool BuyOffer(const OfferPack& pack, SpecialOfferSource source);
    void OnOfferPurchased(const SpecialOfferRewardPack& pack, SpecialOfferSource source);

    // The earliest time at which the next offer may start.
    DateTime GetNextSpecialOfferTime() const;
    // One for each pack: a rung is open once every rung below it has been shown and bought; among the open ones, a
    // pack that sells no better than one above it gets nothing, and one only ever let expire a weight that shrinks.
    std::vector<float> GetOfferWeights() const;
    // Counts the pack as shown now.
    static void RegisterShown(const SpecialOfferRewardPack& pack);

private:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetConfig(SpecialOffersConfig config);
    void OnTimerStateChange(TimerState newState);
    void ActivateSpecialOffer();
    void CountOfferEnd(const std::string& offerEnd, const std::string& packId);
    std::string CurrentOfferEnd() const;
    OfferPack ChooseNewActiveOffer();
    float GetOfferSuccessRate(const SpecialOfferRewardPack& pack) const;
    int GetHighestShownOfferIndex() const;
    int GetHighestBoughtOfferIndex() const;
    void StartCooldown();
    void OnPurchaseEnded(const std::string& productId, StoreResult result);
    OfferPack PackAt(int index) const;

    Ref<TimerController> _offerTimer;
    Ref<TimerController> _cooldownTimer;
    Ref<IStore> _store;
    SpecialOffersConfig _editorConfig;
    std::shared_ptr<const SpecialOffersConfig> _config = std::make_shared<SpecialOffersConfig>();

    int _activeOfferIndex = -1;
    std::string _pausedTimerParam;
    double _pausedTimerRemainingSeconds = 0;
    // The pack being paid for, and where the player took it.
    std::string _purchasedId;
    SpecialOfferSource _purchaseSource = SpecialOfferSource::Undefined;
    // When the offer's window was last opened in this run, by the game or by the player.
    std::optional<DateTime> _lastOpened;
};

}  // namespace game
