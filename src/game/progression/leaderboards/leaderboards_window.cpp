/*
 * Opens a window from a button and shows in it one page at a time of the board that
 * LeaderboardsManager made last. The button sends a LeaderboardsContext; the window controller
 * passes it to the display controller, then reads back which board was settled on, because an
 * event board can give way to the main one. The display chooses the page, then a routine takes
 * rows from a pool, one per frame. A new page first stops that routine and gives the rows back.
 * The manager's newest board is shared state, so generation has to come before paging.
 */
#include "game/progression/leaderboards/leaderboards_window.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/format_helper.h"
#include "framework/view/timers/timers_in_window.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/displays/currency_display.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/live_events/event_manager.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(OpenLeaderboardButton);
REGISTER_TYPE(LeaderboardEntry);
REGISTER_TYPE(LeaderboardsDisplayController);
REGISTER_TYPE(LeaderboardsWindowController);

namespace {

// Takes null because many of the objects passed in are optional in the Describe methods; callers
// need no test of their own.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetInteractable(const Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// The event whose board is shown: the one running, or else the last.
EventManager::EventPtr ShownEvent() {
    const Ref<EventManager> events = EventManager::Instance();
    if (!events) return nullptr;
    // Still null when there is neither a current nor a last event, so callers test the result.
    return events->CurrentEvent() ? events->CurrentEvent() : events->LastEvent();
}

}  // namespace

// ---- OpenLeaderboardButton

void OpenLeaderboardButton::Describe(Fields& f) {
    f.Required("Button", _button).With<EnumByName>("TabToOpen", TabToOpen);
}

// Paired with OnDisable: without the removal there, a button switched off and on again would hold
// the handler twice and open the window twice for one tap.
void OpenLeaderboardButton::OnEnable() {
    _button->OnClick.Add(this, &OpenLeaderboardButton::OnTap);
}

void OpenLeaderboardButton::OnDisable() {
    _button->OnClick.Remove(this, &OpenLeaderboardButton::OnTap);
}

void OpenLeaderboardButton::OnTap() {
    LeaderboardVersion tab = TabToOpen;
    // UNDEFINED means that the button follows the game: the main board while the main mode is
    // current, the event board in any other mode. A fixed TabToOpen skips this choice.
    if (tab == LeaderboardVersion::UNDEFINED) {
        tab = GameMode::IsMainModeCurrent() ? LeaderboardVersion::MAIN : LeaderboardVersion::EVENT;
    }
    // The context travels as the window's payload, and PrepareToOpenWindow looks it up by its
    // type. Sending another type would make that method return before it builds a board.
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Leaderboards,
                                              LeaderboardsContext{.GameMode = GameMode::Current(), .Tab = tab});
}

// ---- LeaderboardEntry

void LeaderboardEntry::Describe(Fields& f) {
    // UpdateEntry uses the Required fields without a null test. A field that is made optional here
    // needs a test there as well.
    f.Required("Name", _name).Required("Position", _position).Required("Background", _background);
    f("RewardDisplay", _rewardDisplay)("LeaderboardCurrencyDisplayParent", _leaderboardCurrencyDisplayParent);
    f.Required("LeaderboardValueCurrencyDisplay", _leaderboardValueCurrencyDisplay);
    f("LeaderboardCityStatusParent", _leaderboardCityStatusParent);
    f("LeaderboardValueCityStatus", _leaderboardValueCityStatus);
}

// Fills a row completely from its arguments, because rows come from a pool and may still show an
// earlier entity. The display also calls it for the fixed row that shows the player when the
// player is not on the page.
void LeaderboardEntry::UpdateEntry(LeaderboardVersion leaderboardVersion, const LeaderboardEntity& leaderboardEntity,
                                   Color entryColor) {
    _name->SetText(leaderboardEntity.Name);
    _position->SetText("#" + FormatHelper::FormatLargeNumber(leaderboardEntity.Position));
    _background->SetColor(entryColor);

    // Stays empty for an event board without an event and for UNDEFINED; the whole block that
    // shows the value is then passed over.
    std::optional<CurrencyID> currency;
    if (leaderboardVersion == LeaderboardVersion::EVENT) {
        if (const EventManager::EventPtr event = ShownEvent()) {
            currency = event->GameModeDefinition->PrimaryCurrency;
            const auto definition = Currency::Instance()->GetCurrencyDefinition(*currency);
            // The skin is set on the currency's definition and not on this row, and before
            // SetCurrency is called below. Each link in the chain may be null, in which case the
            // definition keeps the look it has.
            if (definition && event->GameModeSkin && event->GameModeSkin->PrimaryCurrencySkin) {
                definition->OverrideSkin(event->GameModeSkin->PrimaryCurrencySkin);
            }
        }
    } else if (leaderboardVersion == LeaderboardVersion::MAIN) {
        currency = GameMode::Main()->PrimaryCurrency;
    }
    if (currency) {
        SetActive(_leaderboardCityStatusParent, false);
        SetActive(_leaderboardCurrencyDisplayParent, true);
        // Negative values are shown as 0; the entity itself is left unchanged.
        _leaderboardValueCurrencyDisplay->SetCurrency(*currency, std::max(leaderboardEntity.LeaderboardValue, 0.0));
    }
    if (_rewardDisplay) _rewardDisplay->Object().SetActive(false);
}

// ---- LeaderboardsDisplayController

void LeaderboardsDisplayController::Describe(Fields& f) {
    f.Required("LeaderboardEntryTemplate", LeaderboardEntryTemplate)
        .Required("EntriesSpawnObject", _entriesSpawnObject);
    f.Required("PlayerOutsideTheTopAreaEntry", _playerOutsideTheTopAreaEntry).Required("Scroll", _scroll);
    f.Required("EntriesLayoutGroup", _entriesLayoutGroup);
    f("EventSpecificElementsParent", _eventSpecificElementsParent)("RunningEventSetupParent", _runningEventSetupParent);
    f("EventEndedSetupParent", _eventEndedSetupParent)("TimerDisplayToNextEventParent", _timerDisplayToNextEventParent);
    f("EventTimerController", _eventTimerController);
    f("TopTerm", _topTerm)("PlayersTerm", _playersTerm)("TopAreaSizeDisplay", _topAreaSizeDisplay);
    f("RefreshButton", _refreshButton)("BackDoublePageButton", _backDoublePageButton);
    f("BackPageButton", _backPageButton)("ForwardPageButton", _forwardPageButton);
    f("ForwardDoublePageButton", _forwardDoublePageButton);
    f("EntriesPerPage", EntriesPerPage)("SmallPageShift", SmallPageShift)("BigPageShift", BigPageShift);
    f("DefaultColor", _defaultColor)("AlternatingColor", _alternatingColor)("PlayerColor", _playerColor);
    f("FirstPlaceColor", _firstPlaceColor)("SecondPlaceColor", _secondPlaceColor)("ThirdPlaceColor", _thirdPlaceColor);
}

// Looked up at each call instead of being held, so the display keeps no reference of its own to
// the service.
Ref<LeaderboardsManager> LeaderboardsDisplayController::Manager() const {
    return AGame::Service<LeaderboardsManager>();
}

// Takes the row height from the template once. ScrollPositionOfRow multiplies by it, so all rows
// are taken to be as high as the template, and this has to run before the first page is laid out.
void LeaderboardsDisplayController::Awake() {
    _entryHeight = LeaderboardEntryTemplate->GetTransform().Size().y;
}

void LeaderboardsDisplayController::OnEnable() {
    // The offset is captured by value when the listener is added, so a later change of
    // SmallPageShift or BigPageShift has no effect until the display is enabled again. Back
    // buttons get the same shift with a minus sign.
    const auto shift = [this](const Ref<engine::Button>& button, int offset) {
        if (button) button->OnClick.Add(this, [this, offset] { ShiftPage(offset); });
    };
    shift(_backDoublePageButton, -BigPageShift);
    shift(_backPageButton, -SmallPageShift);
    shift(_forwardPageButton, SmallPageShift);
    shift(_forwardDoublePageButton, BigPageShift);
    if (_refreshButton) _refreshButton->OnClick.Add(this, &LeaderboardsDisplayController::Refresh);
    if (_eventTimerController) {
        _eventTimerController->SignalOnTimerStateChange.Add(this,
                                                            &LeaderboardsDisplayController::OnEventTimerStateChanged);
    }
}

// RemoveAll(this) drops the lambdas too, which could not be named one by one as a method can.
void LeaderboardsDisplayController::OnDisable() {
    for (const auto& button :
         {_backDoublePageButton, _backPageButton, _forwardPageButton, _forwardDoublePageButton, _refreshButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    if (_eventTimerController) _eventTimerController->SignalOnTimerStateChange.RemoveAll(this);
}

// Counts from the _startPosition left by the last update. It also makes POSITION_CENTERED the
// stored mode, so a Refresh afterwards stays on this page instead of going back to the player's.
void LeaderboardsDisplayController::ShiftPage(int offset) {
    UpdateLeaderboards({.GameMode = _gameMode, .Tab = _leaderboardVersion}, DisplayMode::POSITION_CENTERED, offset);
}

void LeaderboardsDisplayController::Refresh() {
    // Generation is asked for outright, because UpdateLeaderboards reuses the manager's board
    // whenever its type already matches.
    Manager()->GenerateLeaderboardEntities(_leaderboardVersion);
    UpdateLeaderboards({.GameMode = _gameMode, .Tab = _leaderboardVersion}, _displayMode, 0);
}

// The one way to change what is shown: settles the board, waits for event saves if it must, picks
// the page, sets the buttons and starts the row routine. `positionOffset` counts only in
// POSITION_CENTERED mode.
void LeaderboardsDisplayController::UpdateLeaderboards(const LeaderboardsContext& context, DisplayMode mode,
                                                       int positionOffset) {
    LeaderboardsManager& manager = *Manager();
    _gameMode = context.GameMode;
    // With no event yet there is no event board: the main one stands in.
    _leaderboardVersion =
        context.Tab == LeaderboardVersion::EVENT && !LeaderboardsManager::IsEventLeaderboardAvailable()
            ? LeaderboardVersion::MAIN
            : context.Tab;
    if (_leaderboardVersion == LeaderboardVersion::UNDEFINED) _leaderboardVersion = LeaderboardVersion::MAIN;
    _displayMode = mode;
    // Done before the possible wait below, so the event panels already fit the tab while its saves
    // load.
    SetupEventTabBasedOnState();

    // An event's earnings are known only once its saves are in; until then the list waits for them.
    if (_leaderboardVersion == LeaderboardVersion::EVENT) {
        const Ref<GameModeSaveData> saves = manager.TryGetEventSaveData();
        if (saves && !saves->IsLoaded()) {
            // A wait that is already pending is replaced, so only the latest request is carried
            // out. StopProcess also removes the rows of the previous page, which would otherwise
            // stand under the new tab during the load.
            _loadRoutine.Stop();
            StopProcess();
            _loadRoutine =
                StartRoutine(ShowWhenLoaded({.GameMode = _gameMode, .Tab = _leaderboardVersion}, mode, positionOffset));
            return;
        }
    }
    // Paging within one board keeps the entities already made; only a change of board makes new
    // ones here.
    if (manager.NewestGeneratedLeaderboardType() != _leaderboardVersion) {
        manager.GenerateLeaderboardEntities(_leaderboardVersion);
    }

    const auto settings = manager.GetLeaderboardSettings(_leaderboardVersion);
    if (_topAreaSizeDisplay) {
        // The setting is one more than the size shown: with LastPositionOutsideTheTop at 101 the
        // text says 100.
        _topAreaSizeDisplay->SetText(
            fmt::format("{} {} {}", _topTerm.Translate(),
                        FormatHelper::FormatLargeNumber(static_cast<double>(settings->LastPositionOutsideTheTop - 1)),
                        _playersTerm.Translate()));
    }

    // Keeps the divisor in pageOf at 1 or more, even if EntriesPerPage is set to 0 or below.
    const int perPage = std::max(EntriesPerPage, 1);
    const int length = static_cast<int>(manager.NewestGeneratedLeaderboardEntities().size());
    // First position of the page that holds `position`. With 10 rows to a page, 37 gives 37 - 36 %
    // 10 = 31, and 40 gives 31 too, while 41 begins the next page.
    const auto pageOf = [perPage](int position) { return position - (position - 1) % perPage; };
    float scrollTarget = 0;
    switch (mode) {
        case DisplayMode::TOP: _startPosition = 1; break;
        case DisplayMode::PLAYER_CENTERED: {
            int position = manager.GetPlayerPositionInLeaderboard(_leaderboardVersion);
            // A player ranked at or beyond the end of the kept rows gets the page of the last row
            // but one, scrolled to its end. With 100 rows and rank 350, position becomes 99 and
            // the page starts at 91.
            if (position >= length) {
                position = std::max(length - 1, 1);
                scrollTarget = ScrollPositionOfRow(perPage, perPage);
            }
            _startPosition = pageOf(position);
            break;
        }
        case DisplayMode::POSITION_CENTERED:
            // Clamped before rounding, so a large shift stops at either end: with 95 rows in pages
            // of 10, 91 + 10 becomes 95 and gives 91 again, and 11 - 50 becomes 1. A shift shorter
            // than a page can round back to where it began: 11 + 5 = 16 gives 11.
            _startPosition = pageOf(Clamp(_startPosition + positionOffset, 1, std::max(length, 1)));
            break;
    }
    _leaderboardEntitiesToShow = manager.GetLeaderboardEntities(_leaderboardVersion, _startPosition, perPage);

    // Looks for the player on this page in every mode. If found, the page scrolls to that row,
    // replacing the target set above, and the separate player row is hidden so that the player
    // does not appear twice.
    const auto own = std::ranges::find_if(_leaderboardEntitiesToShow, &LeaderboardEntity::IsPlayer);
    if (own != _leaderboardEntitiesToShow.end()) {
        _playerOutsideTheTopAreaEntry->Object().SetActive(false);
        scrollTarget = ScrollPositionOfRow(static_cast<int>(own - _leaderboardEntitiesToShow.begin()),
                                           static_cast<int>(_leaderboardEntitiesToShow.size()));
    } else {
        _playerOutsideTheTopAreaEntry->Object().SetActive(true);
        _playerOutsideTheTopAreaEntry->UpdateEntry(_leaderboardVersion, manager.NewestGeneratedPlayerEntity(),
                                                   _playerColor);
    }

    // All four are switched on first, because the previous page may have switched some off; the
    // tests below only ever switch off.
    for (const auto& button : {_backDoublePageButton, _backPageButton, _forwardPageButton, _forwardDoublePageButton}) {
        SetInteractable(button, true);
    }
    // What the page shows is pulled back to a full page, so the last page may begin before n - E.
    const int shownStart = _leaderboardEntitiesToShow.empty() ? 1 : _leaderboardEntitiesToShow.front().Position;
    if (perPage >= shownStart) {
        SetInteractable(_backPageButton, false);
        SetInteractable(_backDoublePageButton, false);
    }
    // Forward is off once the page reaches the last row. With 95 rows in pages of 10, a start of
    // 86 gives 96 > 95, so it is off; a start of 81 gives 91, so it stays on.
    if (shownStart + perPage > length) {
        SetInteractable(_forwardPageButton, false);
        SetInteractable(_forwardDoublePageButton, false);
    }

    // Must come before the new routine: both would append to _displayedEntries, and the old rows
    // have to go back to the pool first.
    StopProcess();
    _scrollTarget = scrollTarget;
    _buildRoutine = StartRoutine(BuildEntries(scrollTarget));
}

// Waits for the event's saves and then repeats the request that had to be put off. With the saves
// loaded, UpdateLeaderboards passes its loading check and goes on to the page.
Routine LeaderboardsDisplayController::ShowWhenLoaded(LeaderboardsContext context, DisplayMode mode,
                                                      int positionOffset) {
    const Ref<GameModeSaveData> saves = Manager()->TryGetEventSaveData();
    // The load runs on the game object, not on this display, so stopping _loadRoutine ends only
    // the waiting. The IsLoading test keeps a repeated request from starting a second load.
    if (saves && !saves->IsLoading()) TavrinGame::Instance()->StartRoutine(saves->LoadAsync());
    co_await Until([saves] { return !saves || saves->IsLoaded(); });
    // The board may have been made before the earnings were known.
    Manager()->GenerateLeaderboardEntities(context.Tab);
    UpdateLeaderboards(context, mode, positionOffset);
}

// Scroll offset that brings a row towards the middle of the viewport, held between the top and the
// end of the content. With rows of 100, spacing 10, no padding and a viewport of 600, index 7
// gives 700 + 60 - 300 = 460; index 1 gives a negative number and so 0. For 10 rows the limit is
// 90 + 1000 - 600 = 490.
float LeaderboardsDisplayController::ScrollPositionOfRow(int index, int count) const {
    const float spacing = _entriesLayoutGroup->Spacing;
    const Insets& padding = _entriesLayoutGroup->Padding;
    const float viewport = _scroll->Viewport().Size().y;
    const float position = _entryHeight * static_cast<float>(index) + padding.Top +
                           spacing * static_cast<float>(std::max(index - 1, 0)) - viewport / 2;
    const float longest = spacing * static_cast<float>(count - 1) + _entryHeight * static_cast<float>(count) +
                          padding.Top + padding.Bottom - viewport;
    // Content shorter than the viewport makes `longest` negative; the inner max keeps the upper
    // bound from falling below the lower one.
    return Clamp(position, 0.0f, std::max(longest, 0.0f));
}

// The player's colour goes before those of the first three places. Places go by rank on the whole
// board, stripes by index on the page: rank 11 at index 0 has the default colour, rank 12 at index
// 1 the alternating one.
Color LeaderboardsDisplayController::ColorOf(const LeaderboardEntity& entity, int index) const {
    if (entity.IsPlayer) return _playerColor;
    switch (entity.Position) {
        case 1: return _firstPlaceColor;
        case 2: return _secondPlaceColor;
        case 3: return _thirdPlaceColor;
        default: return index % 2 == 1 ? _alternatingColor : _defaultColor;
    }
}

// Spawns one row per frame, which spreads the cost of a page, and moves the content towards the
// target meanwhile. It can be stopped at any frame, so StopProcess has to undo whatever it leaves
// behind.
Routine LeaderboardsDisplayController::BuildEntries(float scrollTarget) {
    _isBuilding = true;
    Transform& content = _scroll->Content();
    // User scrolling is off while the routine moves the content itself; with no target there is
    // nothing to compete with, and it stays on.
    if (scrollTarget > 0) _scroll->SetEnabled(false);
    content.SetAnchoredPosition({content.AnchoredPosition().x, 0});

    // A copy, because the routine lives across frames while the member can be assigned again by
    // another update.
    const std::vector<LeaderboardEntity> entities = _leaderboardEntitiesToShow;
    const int count = static_cast<int>(entities.size());
    for (int i = 0; i < count; ++i) {
        const LeaderboardEntity& entity = entities[static_cast<std::size_t>(i)];
        const Ref<SceneObject> row = Pools::LeaderboardEntryPool().Spawn(LeaderboardEntryTemplate, _entriesSpawnObject);
        const Ref<LeaderboardEntry> entry = row->GetComponent<LeaderboardEntry>();
        entry->UpdateEntry(_leaderboardVersion, entity, ColorOf(entity, i));
        // Recorded before the routine yields, so a stop on any frame still finds the row and
        // returns it to the pool.
        _displayedEntries.push_back(entry);
        if (scrollTarget > 0) {
            // The square makes the movement start slowly and gather speed: with 10 rows and a
            // target of 400, row index 5 gives 400 * 0.25 = 100 and index 9 gives 324. The line
            // after the loop covers the rest.
            const float share = static_cast<float>(i) / static_cast<float>(count);
            content.SetAnchoredPosition({content.AnchoredPosition().x, scrollTarget * share * share});
        }
        co_await NextFrame();
    }
    if (scrollTarget > 0) content.SetAnchoredPosition({content.AnchoredPosition().x, scrollTarget});
    _scroll->SetEnabled(true);
    _isBuilding = false;
}

// The routine is stopped before the rows are cleared, so it can add none afterwards. Scrolling is
// switched on again here because a routine stopped midway never reaches its own last lines.
void LeaderboardsDisplayController::StopProcess() {
    _buildRoutine.Stop();
    _isBuilding = false;
    if (_scroll) _scroll->SetEnabled(true);
    ClearDisplayedEntries();
}

void LeaderboardsDisplayController::ClearDisplayedEntries() {
    for (const Ref<LeaderboardEntry>& entry : _displayedEntries) {
        // Rows go back to the pool they were spawned from; a reference that has become null is
        // skipped, and the list is emptied either way.
        if (entry) Pools::LeaderboardEntryPool().Despawn(entry->Object());
    }
    _displayedEntries.clear();
}

void LeaderboardsDisplayController::SetupEventTabBasedOnState() {
    const bool isEventTab = _leaderboardVersion == LeaderboardVersion::EVENT;
    SetActive(_eventSpecificElementsParent, isEventTab);
    // Without a timer there is no state to choose by, so the inner panels stay as they are.
    if (!isEventTab || !_eventTimerController) return;
    const Ref<EventManager> events = EventManager::Instance();
    // A running timer alone does not tell whether an event is on, as it may run between events
    // too. With an event the running panel shows; without one, the ended panel and the timer to
    // the next event.
    const bool isRunning = events && events->CurrentEvent();
    switch (_eventTimerController->State()) {
        case TimerState::Running:
            SetActive(_runningEventSetupParent, isRunning);
            SetActive(_eventEndedSetupParent, !isRunning);
            if (!isRunning) SetActive(_timerDisplayToNextEventParent, true);
            break;
        case TimerState::Expired:
            SetActive(_runningEventSetupParent, false);
            SetActive(_eventEndedSetupParent, true);
            SetActive(_timerDisplayToNextEventParent, false);
            break;
        default:
            SetActive(_runningEventSetupParent, true);
            SetActive(_eventEndedSetupParent, true);
            SetActive(_timerDisplayToNextEventParent, true);
            break;
    }
}

void LeaderboardsDisplayController::OnEventTimerStateChanged(TimerState) {
    // On the main tab the event elements are hidden, so the change can be passed over;
    // UpdateLeaderboards reads the timer's state afresh when the event tab is shown.
    if (_leaderboardVersion == LeaderboardVersion::EVENT) SetupEventTabBasedOnState();
}

// ---- LeaderboardsWindowController

void LeaderboardsWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("Scroller", _scroller).Required("Display", Display);
    f("EventButtonLock", _eventButtonLock)("MainLeaderboardActiveStateObj", _mainLeaderboardActiveStateObj);
    f("EventLeaderboardActiveStateObj", _eventLeaderboardActiveStateObj)("CloseButton", _closeButton);
    f("MainLeaderboardButton", _mainLeaderboardButton)("EventLeaderboardButton", _eventLeaderboardButton);
    f("YourPositionButton", _yourPositionButton)("Top10PositionButton", _top10PositionButton);
}

void LeaderboardsWindowController::OnEnable() {
    WindowControllerExtended::OnEnable();
    if (_closeButton) _closeButton->OnClick.Add(this, [this] { CloseWindow(); });
    if (_mainLeaderboardButton)
        _mainLeaderboardButton->OnClick.Add(this, [this] { ShowTab(LeaderboardVersion::MAIN); });
    if (_eventLeaderboardButton) {
        _eventLeaderboardButton->OnClick.Add(this, [this] { ShowTab(LeaderboardVersion::EVENT); });
    }
    if (_yourPositionButton) {
        _yourPositionButton->OnClick.Add(this, [this] {
            // Asks the display which board it shows at the moment of the tap, since that can
            // differ from the tab in _context after a switch or a fallback to the main board.
            Display->UpdateLeaderboards({.GameMode = _context.GameMode, .Tab = Display->ShownVersion()},
                                        DisplayMode::PLAYER_CENTERED, 0);
        });
    }
    if (_top10PositionButton) {
        _top10PositionButton->OnClick.Add(this, [this] {
            Display->UpdateLeaderboards({.GameMode = _context.GameMode, .Tab = Display->ShownVersion()},
                                        DisplayMode::TOP, 0);
        });
    }
}

void LeaderboardsWindowController::OnDisable() {
    for (const auto& button :
         {_closeButton, _mainLeaderboardButton, _eventLeaderboardButton, _yourPositionButton, _top10PositionButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    StopListeningToEvents();
    WindowControllerExtended::OnDisable();
}

void LeaderboardsWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto* given = context.Find<LeaderboardsContext>();
    if (!given) return;
    _context = *given;
    // The main board is made anew at each opening, because UpdateLeaderboards would reuse an older
    // one of the same type. For an event tab this also leaves the manager's newest type at MAIN,
    // so the event board is made anew as well.
    AGame::Service<LeaderboardsManager>()->GenerateLeaderboardEntities(LeaderboardVersion::MAIN);
    Display->UpdateLeaderboards(_context, DisplayMode::PLAYER_CENTERED, 0);
    CheckEventTab();
    // Comes after UpdateLeaderboards, which decides the board: a request for EVENT with no event
    // available marks the main tab.
    MarkTab(Display->ShownVersion());
}

void LeaderboardsWindowController::MarkTab(LeaderboardVersion version) {
    SetActive(_mainLeaderboardActiveStateObj, version == LeaderboardVersion::MAIN);
    SetActive(_eventLeaderboardActiveStateObj, version == LeaderboardVersion::EVENT);
}

// Locks the event tab until there is an event board, and listens for a change of event only while
// it is locked. The flag keeps repeated calls from adding the listener twice.
void LeaderboardsWindowController::CheckEventTab() {
    const bool available = LeaderboardsManager::IsEventLeaderboardAvailable();
    SetInteractable(_eventLeaderboardButton, available);
    SetActive(_eventButtonLock, !available);
    const Ref<EventManager> events = EventManager::Instance();
    if (!available && !_isLiveOpsEventListenerRegistered && events) {
        events->SignalCurrentEventChanged.Add(this, &LeaderboardsWindowController::OnCurrentEventChanged);
        _isLiveOpsEventListenerRegistered = true;
    }
    if (available) StopListeningToEvents();
}

void LeaderboardsWindowController::OnCurrentEventChanged() {
    // Once an event is available this call also removes the listener, from within the signal's own
    // handler.
    CheckEventTab();
}

// May be called repeatedly: both OnDisable and OnWindowClosed use it, and the flag turns the
// second call into a no-op. The flag is cleared even when the event manager is already gone.
void LeaderboardsWindowController::StopListeningToEvents() {
    if (!_isLiveOpsEventListenerRegistered) return;
    if (const Ref<EventManager> events = EventManager::Instance()) events->SignalCurrentEventChanged.RemoveAll(this);
    _isLiveOpsEventListenerRegistered = false;
}

void LeaderboardsWindowController::ShowTab(LeaderboardVersion version) {
    const Ref<SceneObject>& marker =
        version == LeaderboardVersion::MAIN ? _mainLeaderboardActiveStateObj : _eventLeaderboardActiveStateObj;
    // The active marker doubles as the record of the open tab, so tapping that tab again does
    // nothing. If no marker is assigned, each tap rebuilds the board.
    if (marker && marker->IsActiveSelf()) return;
    MarkTab(version);
    Display->ClearDisplayedEntries();
    // Makes the board before the display asks for it, so the values are fresh and
    // UpdateLeaderboards finds the type it needs. If event saves are still loading, ShowWhenLoaded
    // makes it once more.
    AGame::Service<LeaderboardsManager>()->GenerateLeaderboardEntities(version);
    Display->UpdateLeaderboards({.GameMode = _context.GameMode, .Tab = version}, DisplayMode::PLAYER_CENTERED, 0);
}

void LeaderboardsWindowController::OnWindowOpened() {
    WindowControllerExtended::OnWindowOpened();
    _scroller->SetEnabled(true);
}

void LeaderboardsWindowController::OnWindowClosing() {
    WindowControllerExtended::OnWindowClosing();
    // Ends the row routine and empties the list as closing begins, so no rows are spawned into a
    // window on its way out.
    Display->StopProcess();
}

void LeaderboardsWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    StopListeningToEvents();
    _scroller->SetEnabled(false);
    // Puts the markers back to the main tab; the next opening with a context marks the board that
    // is really shown.
    MarkTab(LeaderboardVersion::MAIN);
}

}  // namespace game
