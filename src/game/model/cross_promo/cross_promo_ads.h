#pragma once

#include <string>

#include "engine/core/random.h"
#include "game/model/cross_promo/cross_promo_packages.h"
#include "services/adverts/adverts.h"

namespace game {

class CrossPromotionManager;

// What the promotion window is opened with.
struct InjectedCrossPromoContext {
    PromotedApp Package;
    std::string Source;
};

// Our other apps, as one more source of adverts among the others.
class CrossPromoAds : public AAdverts {};

// Offers a promotion in place of an advert when a preselected app is waiting, chance allows and enough adverts of its
// kind have been shown by others since the last one. The count of each kind is kept in the app data.
class ABaseCrossPromoAdsProvider : public Component, public IOnAdShownListener {
public:
    void Describe(Fields& f) override;
    void OnAdShown() override;
    bool IsLoaded(const std::string& adTag) const;

protected:
    virtual int CurrentCooldown() const = 0;
    virtual void SetCurrentCooldown(int count) = 0;
    virtual void DispatchResultSignal(const std::string& uniqueVideoID, bool finished) = 0;
    virtual void DispatchLoadedSignal(bool ready) = 0;
    // Opens the window; false without an app to show.
    bool Show(const std::string& source, const std::string& uniqueVideoID);

private:
    void Start() override { StartRoutine(StartWhenReady()); }
    Routine StartWhenReady();

    // Readiness is asked for often; its draws must not move the game's own chances.
    mutable Random _random{0x63726f7373};
    float _chanceToShow = 1;
    int _numAdsCooldown = 3;
};

class CrossPromoInterstitialAds : public ABaseCrossPromoAdsProvider, public IInterstitialAds {
public:
    void Load(const std::string&) override {}
    bool ShowIfReady(const std::string& adTag) override { return IsLoaded(adTag) && Show("_interstitial", {}); }
    // Throws: a promotion that came whenever it had loaded would break into play.
    void LoadAndShow(const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override { return ABaseCrossPromoAdsProvider::IsLoaded(adTag); }

protected:
    int CurrentCooldown() const override;
    void SetCurrentCooldown(int count) override;
    void DispatchResultSignal(const std::string&, bool) override { OnInterstitialClosedSignal.Dispatch(); }
    void DispatchLoadedSignal(bool ready) override { OnInterstitialLoadedChangeSignal.Dispatch(ready); }
};

// A promotion where the game asks for a pop-up, as when the player runs short of coins.
class CrossPromoPopupAds : public ABaseCrossPromoAdsProvider, public IPopupAds {
public:
    void Load(const std::string&) override {}
    bool ShowIfReady(const std::string& source, const std::string& adTag) override {
        return IsLoaded(adTag) && Show(source, {});
    }
    // Throws, as the interstitial's does.
    void LoadAndShow(const std::string& source, const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override { return ABaseCrossPromoAdsProvider::IsLoaded(adTag); }

protected:
    int CurrentCooldown() const override;
    void SetCurrentCooldown(int count) override;
    void DispatchResultSignal(const std::string&, bool) override { OnPopupClosedSignal.Dispatch(); }
    void DispatchLoadedSignal(bool ready) override { OnPopupLoadedChangeSignal.Dispatch(ready); }
};

// A promotion in place of a rewarded video. However the window is left, it counts as a video watched to the end, so
// the player has the reward that the video was asked for.
class CrossPromoRewardedAds : public ABaseCrossPromoAdsProvider, public IRewardedVideoAds {
public:
    void Load(const std::string&) override {}
    bool ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) override {
        return IsLoaded(adTag) && Show("_rewarded", uniqueVideoID);
    }
    bool IsLoaded(const std::string& adTag) const override { return ABaseCrossPromoAdsProvider::IsLoaded(adTag); }

protected:
    int CurrentCooldown() const override;
    void SetCurrentCooldown(int count) override;
    void DispatchResultSignal(const std::string& id, bool finished) override {
        OnVideoWatchResultSignal.Dispatch(id, finished);
    }
    void DispatchLoadedSignal(bool ready) override { OnVideoLoadedChangeSignal.Dispatch(ready); }
};

}  // namespace game
