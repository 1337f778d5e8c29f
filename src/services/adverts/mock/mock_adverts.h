#pragma once

#include "framework/core/math/min_max_pair.h"
#include "services/adverts/adverts.h"

// The developer's advert system, as a player's build has it: it takes itself out of the way, so that a scene may keep
// it. To try adverts out, set the house adverts' supply instead.
namespace services {

class MockAdverts : public AAdverts {
private:
    void Awake() override { DestroyComponent(); }
};

// Switches itself off, and throws if it is used all the same.
class AMockProvider : public Component {
public:
    void Describe(Fields& f) override;

    bool AutoPreload = true;
    int AutoPreloadDelay = 5;
    bool ReloadAfterShown = true;
    MinMaxPair VirtualLoadTime{2, 10};

protected:
    [[noreturn]] static void Refuse();

private:
    void Awake() override { SetEnabled(false); }
};

class MockInterstitialAds : public AMockProvider, public IInterstitialAds {
public:
    void Load(const std::string&) override { Refuse(); }
    bool ShowIfReady(const std::string&) override { Refuse(); }
    void LoadAndShow(const std::string&) override { Refuse(); }
    bool IsLoaded(const std::string&) const override { Refuse(); }
};

class MockRewardedVideoAds : public AMockProvider, public IRewardedVideoAds {
public:
    void Load(const std::string&) override { Refuse(); }
    bool ShowIfReady(const std::string&, const std::string&) override { Refuse(); }
    bool IsLoaded(const std::string&) const override { Refuse(); }
};

class MockUtils {
public:
    // Covers the screen and swallows every touch, until the object that it answers is destroyed.
    static Ref<SceneObject> ShowBlockingOverlay(Color color);
};

}  // namespace services
