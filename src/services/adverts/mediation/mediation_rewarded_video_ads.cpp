/*
 * Matches each video's result to the id it was requested with. _watchingVideo holds that id from
 * ShowIfReady to the first result, refuses a second video meanwhile, and tells OnClosed whether a
 * result has gone out.
 */
#include "services/adverts/mediation/mediation_rewarded_video_ads.h"

#include <utility>

#include "engine/core/fields.h"
#include "services/adverts/mediation/mediation_adverts.h"

namespace services {

REGISTER_TYPE(MediationRewardedVideoAds);

void MediationRewardedVideoAds::Initialize() {
    IMediationSdk& sdk = SdkBeside(*this);
    sdk.RewardedVideoAvailabilityChanged.Add(this, &MediationRewardedVideoAds::ReportAvailability);
    sdk.RewardedVideoRewarded.Add(this, [this] { ReportResult(true); });
    sdk.RewardedVideoShowFailed.Add(this, [this] { ReportResult(false); });
    sdk.RewardedVideoClosed.Add(this, &MediationRewardedVideoAds::OnClosed);
    _initialized = true;
}

bool MediationRewardedVideoAds::IsLoaded(const std::string&) const {
    // Stays false until Initialize has added the listeners, since a video shown without them would
    // never report a result.
    return _initialized && SdkBeside(*this).IsRewardedVideoAvailable();
}

bool MediationRewardedVideoAds::ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) {
    if (_watchingVideo || !IsLoaded(adTag)) return false;
    _watchingVideo = uniqueVideoID;
    SdkBeside(*this).ShowRewardedVideo(adTag);
    return true;
}

void MediationRewardedVideoAds::ReportResult(bool completed) {
    // Emptied before the dispatch, so listeners already find no video being watched.
    const std::string id = std::exchange(_watchingVideo, std::nullopt).value_or("");
    OnVideoWatchResultSignal.Dispatch(id, completed);
}

void MediationRewardedVideoAds::OnClosed() {
    // A rewarded video has given its id back by now, so this reports only one closed early.
    if (_watchingVideo) ReportResult(false);
    ReportAvailability();
}

}  // namespace services
