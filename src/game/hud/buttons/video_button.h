#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/locale/term.h"
#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

// Starts a rewarded video and tells its owner how that went; the owner pays on SignalVideoWatched. It is locked while
// no video is ready, which is always the case without an advert service.
class VideoButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    // The one that content names, or else the one on this object.
    Ref<engine::Button> Button() const;
    // Names the placement. A button that is given none makes one up.
    const std::string& LocationID() const { return _locationID; }
    void SetLocationID(std::string id) { _locationID = std::move(id); }

    static bool IsRewardedVideoReady();
    static bool IsRewardedVideoTurnedOff();

    // Until this is reset, the button looks as if no video were ready, and a tap only shows the message.
    void SuppressWithMessage(Term messageTerm);
    void ResetSuppression();
    bool IsDisabledWithMessage() const { return _disabledMessageTerm.has_value(); }
    void UpdateVisualState();

    Signal<> SignalVideoNotAvailable;
    Signal<> SignalVideoStarted;
    // One of these two follows each start, even if the button has been hidden meanwhile.
    Signal<> SignalVideoWatched;
    Signal<> SignalVideoCanceled;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    virtual void OnFailedToStartVideo();
    virtual void OnVideoWatched();
    virtual void OnVideoCanceled();
    virtual void OnClick();
    virtual void OnRewardedVideoResult(const std::string& locationID, bool finished);
    virtual void SetState(bool ready);
    virtual void ShowMessage(const Term&) {}

private:
    Ref<engine::Button> _button;
    std::string _locationID;
    std::optional<Term> _disabledMessageTerm;
};

// Stays open to taps while no video is ready: it is only dimmed, and says why nothing happens.
class VideoButtonWithErrorMessage : public VideoButton {
public:
    void Describe(Fields& f) override;

    bool SetGraphicAlpha = true;

protected:
    void OnFailedToStartVideo() override;
    void OnVideoCanceled() override;
    void SetState(bool ready) override;
    void ShowMessage(const Term& term) override;
};

BOOST_DEFINE_ENUM_CLASS(ActionOnRewardedVideoAvailabilityChanged, SetButtonInteractable, SetButtonActive,
                        SetGraphicAlpha, DispatchEvent)

// Lets content choose how a missing video shows.
class AutoVideoButton : public VideoButton {
public:
    void Describe(Fields& f) override;

    ActionOnRewardedVideoAvailabilityChanged WhenRewardedVideoAvailabilityChanged{};

protected:
    void SetState(bool ready) override;
};

}  // namespace game
