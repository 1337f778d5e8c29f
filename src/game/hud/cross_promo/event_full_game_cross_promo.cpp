/*
 * Offers the store version of a live event, as a window after a certain unit level and as a button
 * on the HUD. FullGameFor decides whether there is anything to offer, both for the prompt and for
 * the button after a change of mode. The window answers through the event aggregator: declining
 * triggers the rejection event, on which the HUD controller shows its button.
 */
#include "game/hud/cross_promo/event_full_game_cross_promo.h"

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/cross_promo/cross_promotion_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/economy/economy_state_so.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_definition.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/live_events/event_definitions.h"
#include "game/progression/live_events/event_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(EventFullGameCrossPromoController);
REGISTER_TYPE(DownloadEventFullGameVersionWindowController);

namespace {

// Gives nothing as soon as one condition fails: no manager, an empty prefix, no package for it, no
// full version for this platform, or a game that is already downloaded.
std::optional<EventCrossPromotionResourcePackage> FullGameFor(const std::string& prefix) {
    const Ref<CrossPromotionManager> manager = AGame::Service<CrossPromotionManager>();
    if (!manager || prefix.empty()) return std::nullopt;
    const auto package = manager->GetStoreListingResourcePackage(prefix);
    if (!package || !package->HasFullVersionForCurrentPlatform()) return std::nullopt;
    if (CrossPromotionManager::IsGameAlreadyDownloaded(package->AppPackage)) return std::nullopt;
    return package;
}

}  // namespace

std::optional<EventCrossPromotionResourcePackage> FullGameOfRunningEvent() {
    const Ref<EventManager> events = EventManager::Instance();
    if (!events || !events->CurrentEvent()) return std::nullopt;
    return FullGameFor(events->CurrentEvent()->EventID());
}

void EventFullGameCrossPromoController::Describe(Fields& f) {
    f.Required("CanvasGroup", _canvasGroup)
        .Required("FullGameButton", _fullGameButton)
        .Required("EventIcon", _eventIcon);
    f("PromptToDownloadAfterDiscoveringUnitLvl", _promptToDownloadAfterDiscoveringUnitLvl);
}

// Everything is listened to only while enabled, so that the HUD may be hidden and shown again.
void EventFullGameCrossPromoController::OnEnable() {
    const Ref<EventAggregator> events = TavrinGame::EventAggregator();
    events->Register<EventNewUnitLevelWindowClosed>(this,
                                                    &EventFullGameCrossPromoController::OnNewUnitLevelWindowClosed);
    events->Register<EventOnFullGameDownloadPromptRejection>(this,
                                                             &EventFullGameCrossPromoController::OnPromptRejected);
    GameMode::OnGameModeChanged.Add(this, &EventFullGameCrossPromoController::OnGameModeChanged);
    _fullGameButton->OnClick.Add(this, &EventFullGameCrossPromoController::OpenWindow);
    // Catches up with a change of mode that happened while this was disabled and not listening.
    OnGameModeChanged();
}

void EventFullGameCrossPromoController::OnDisable() {
    if (const Ref<EventAggregator> events = TavrinGame::EventAggregator()) {
        events->Unregister<EventNewUnitLevelWindowClosed>(
            this, &EventFullGameCrossPromoController::OnNewUnitLevelWindowClosed);
        events->Unregister<EventOnFullGameDownloadPromptRejection>(
            this, &EventFullGameCrossPromoController::OnPromptRejected);
    }
    GameMode::OnGameModeChanged.Remove(this, &EventFullGameCrossPromoController::OnGameModeChanged);
    _fullGameButton->OnClick.RemoveAll(this);
}

void EventFullGameCrossPromoController::OnNewUnitLevelWindowClosed(const EventNewUnitLevelWindowClosed& event) {
    // Compares for equality, so the prompt comes at this level and not again at later ones: with
    // 5, closing the window of unit 5 prompts, and closing that of unit 6 does not.
    if (event.UnitLevel != _promptToDownloadAfterDiscoveringUnitLvl || !event.GameMode) return;
    const Ref<EventManager> events = EventManager::Instance();
    if (!events || !events->CurrentEvent()) return;
    const std::string id = events->CurrentEvent()->EventID();
    // The unit must belong to the running event's own mode; the same level reached in another mode
    // does not prompt.
    if (!event.GameMode->GameModeSkin || id != event.GameMode->GameModeSkin->EventGameModePrefix) return;
    if (FullGameFor(id)) OpenWindow();
}

void EventFullGameCrossPromoController::OnGameModeChanged() {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode || !mode->Definition()) return;
    // The main mode hides the button, while the plain returns around this line leave it as it was.
    if (GameMode::IsMainModeCurrent()) return ShowButton(false);
    if (!mode->GameModeSkin() || !FullGameFor(mode->GameModeSkin()->EventGameModePrefix)) return;
    // Unlike the prompt, this accepts later levels too: with 5, a player who comes back at level 7
    // gets the button, and one at level 4 does not yet.
    if (mode->Economy()->CurrentLastUnitLevelDiscovered() >= _promptToDownloadAfterDiscoveringUnitLvl) ShowButton(true);
}

void EventFullGameCrossPromoController::OnPromptRejected(const EventOnFullGameDownloadPromptRejection&) {
    ShowButton(true);
}

void EventFullGameCrossPromoController::ShowButton(bool show) {
    const Ref<EventManager> events = EventManager::Instance();
    if (show && events && events->CurrentEvent() && events->CurrentEvent()->GameModeSkin) {
        _eventIcon->SetSprite(events->CurrentEvent()->GameModeSkin->IconSprite);
    }
    // Hiding goes through the group and deactivates nothing, so the controller keeps its
    // listeners. Alpha alone would leave an invisible button that can still catch taps.
    _canvasGroup->Alpha = show ? 1.f : 0.f;
    _canvasGroup->Interactable = show;
    _canvasGroup->BlocksRaycasts = show;
}

void EventFullGameCrossPromoController::OpenWindow() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::DownloadEventFullGameVersion);
}

void DownloadEventFullGameVersionWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("DownloadButton", _downloadButton).Required("CloseButton", _closeButton);
    f.Required("GameTitleDisplay", _gameTitleDisplay).Required("GameIcon", _gameIcon);
}

void DownloadEventFullGameVersionWindowController::OnShow() {
    // The window may be shown more than once, and a flag left over from the last time would make
    // both buttons dead.
    _answered = false;
    if (const auto package = FullGameOfRunningEvent()) _gameTitleDisplay->SetText(package->AppName);
    if (const Ref<GameMode> mode = GameMode::Current(); mode && mode->GameModeSkin()) {
        _gameIcon->SetSprite(mode->GameModeSkin()->IconSprite);
    }
    _downloadButton->OnClick.Add(this, &DownloadEventFullGameVersionWindowController::OnDownload);
    _closeButton->OnClick.Add(this, &DownloadEventFullGameVersionWindowController::OnClose);
}

void DownloadEventFullGameVersionWindowController::OnHide() {
    _downloadButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.RemoveAll(this);
}

void DownloadEventFullGameVersionWindowController::OnDownload() {
    const Ref<EventManager> events = EventManager::Instance();
    // If the event has ended, this returns with the flag still unset, so that the close button
    // goes on working.
    if (_answered || !events || !events->CurrentEvent()) return;
    _answered = true;
    TavrinGame::Trigger(EventCrossPromoResult{.Context = Context});
    // Looked up anew, as the game may have been downloaded since the window opened. The result
    // event is already out, so the tap is reported even if no store page opens.
    const auto package = FullGameOfRunningEvent();
    if (!package || !package->GetStoreListingForCurrentPlatform().starts_with("https://")) return CloseWindow(false);
    Device::OpenUrl(WithReferrer(package->GetStoreListingForCurrentPlatform(), CrossPromotionManager::EventMedium,
                                 CrossPromotionManager::OwnPrefix() + "_EventInProgress_CP"));
    // Comes after the store page was requested, so the save data records a redirect and not a mere
    // tap.
    if (const Ref<GameMode> mode = GameMode::Current())
        mode->SaveData()->Economy()->SetFullGameVersionDownloadRedirected(true);
    CloseWindow(true);
}

void DownloadEventFullGameVersionWindowController::OnClose() {
    // A back key pressed after an answer would otherwise send a second, contradictory result.
    if (_answered) return;
    _answered = true;
    TavrinGame::Trigger(EventCrossPromoResult{.Context = Context, .IsCancel = true});
    // Reaches OnPromptRejected of the HUD controller, which leaves the player a button for a
    // change of mind.
    TavrinGame::Trigger(EventOnFullGameDownloadPromptRejection{});
    CloseWindow(false);
}

}  // namespace game
