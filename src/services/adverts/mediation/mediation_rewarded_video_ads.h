#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/adverts/advert_providers.h"

namespace services {

// The SDK's rewarded videos. It holds the id of the one on the screen, and gives it back with that video's result.
class MediationRewardedVideoAds : public Component, public IRewardedVideoAds {
public:
    // For the advert system, once it has initialised the SDK's videos.
    void Initialize();

    // The SDK loads videos by itself.
    void Load(const std::string&) override {}
    bool ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override;

private:
    void ReportAvailability() { OnVideoLoadedChangeSignal.Dispatch(IsLoaded({})); }
    void ReportResult(bool completed);
    void OnClosed();

    std::optional<std::string> _watchingVideo;
    bool _initialized = false;
};

}  // namespace services
