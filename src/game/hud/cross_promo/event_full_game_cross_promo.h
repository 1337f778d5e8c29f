#pragma once

#include "game/hud/windows/window_controller_extended.h"
#include "game/model/cross_promo/cross_promo_packages.h"
#include "game/model/events/game_events.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// In a live event that is also a game of its own, invites the player to that game once the event's fifth unit has
// been shown, and keeps a button on the HUD for it after the invitation was declined.
class EventFullGameCrossPromoController : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnNewUnitLevelWindowClosed(const EventNewUnitLevelWindowClosed& event);
    void OnPromptRejected(const EventOnFullGameDownloadPromptRejection& event);
    void OnGameModeChanged();
    void ShowButton(bool show);
    static void OpenWindow();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _fullGameButton;
    Ref<Image> _eventIcon;
    int _promptToDownloadAfterDiscoveringUnitLvl = 5;
};

// The invitation: the event's game, its icon, and a way to the store.
class DownloadEventFullGameVersionWindowController : public WindowControllerExtended {
public:
    static constexpr const char* Context = "event_full_version_cross_promo";

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    // The back key declines, as the close button does.
    void HandleBackKeyPress() override { OnClose(); }
    void OnDownload();
    void OnClose();

    Ref<Button> _downloadButton;
    Ref<Button> _closeButton;
    Ref<Text> _gameTitleDisplay;
    Ref<Image> _gameIcon;
    bool _answered = false;
};

// The store package of the running event, when it is a game of its own that the player does not have.
std::optional<EventCrossPromotionResourcePackage> FullGameOfRunningEvent();

}  // namespace game
