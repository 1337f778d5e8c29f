/*
 * Declares the leaderboards window, the display that lists one page of a board, the row it is made
 * of, and a button that names the tab to open. The window keeps the context it was opened with and
 * the marks of its tabs, while the display keeps the board, the mode and the start position of its
 * page. Loading and building are separate coroutines in the display, so its state can be read
 * while a page is still incomplete.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/locale/term.h"
#include "game/hud/windows/window_contexts.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/progression/leaderboards/leaderboards_manager.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace framework {
class TimerControllerInWindow;
// Declared without its values, a scoped enum has int as its underlying type and can already be
// passed by value, as OnEventTimerStateChanged does. The full definition must keep that underlying
// type.
enum class TimerState;
}  // namespace framework

namespace game {

class CurrencyDisplay;
class LeaderboardsManager;

// The macro defines the enum and also describes it to Boost, so that its values can be listed and
// named by reflection. A new mode has to go into this list to be seen there.
BOOST_DEFINE_ENUM_CLASS(DisplayMode, TOP, PLAYER_CENTERED, POSITION_CENTERED)

// Opens the leaderboards on a tab; an UNDEFINED one opens the board of the mode being played.
class OpenLeaderboardButton : public Component {
public:
    void Describe(Fields& f) override;

    LeaderboardVersion TabToOpen = LeaderboardVersion::UNDEFINED;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTap();

    Ref<engine::Button> _button;
};

// One row of a board: rank, name and earnings, on the colour that the list gives it.
class LeaderboardEntry : public Component {
public:
    void Describe(Fields& f) override;

    void UpdateEntry(LeaderboardVersion leaderboardVersion, const LeaderboardEntity& leaderboardEntity,
                     Color entryColor);

private:
    Ref<Text> _name;
    Ref<Text> _position;
    Ref<Image> _background;
    Ref<CurrencyDisplay> _rewardDisplay;
    Ref<SceneObject> _leaderboardCurrencyDisplayParent;
    Ref<CurrencyDisplay> _leaderboardValueCurrencyDisplay;
    Ref<SceneObject> _leaderboardCityStatusParent;
    Ref<Text> _leaderboardValueCityStatus;
};

// The list of one page of a board, built a row a frame, with the page buttons and the event's panel.
class LeaderboardsDisplayController : public Component {
public:
    void Describe(Fields& f) override;

    void UpdateLeaderboards(const LeaderboardsContext& context, DisplayMode mode, int positionOffset);
    void ClearDisplayedEntries();
    void StopProcess();

    LeaderboardVersion ShownVersion() const { return _leaderboardVersion; }
    int StartPosition() const { return _startPosition; }
    // Refers to the display's own vector, so a caller that needs the entities beyond the next
    // change of page has to copy them.
    const std::vector<LeaderboardEntity>& ShownEntities() const { return _leaderboardEntitiesToShow; }
    // Rows are added over several frames, so whoever needs the finished list has to ask here
    // first.
    bool IsBuilding() const { return _isBuilding; }
    // Where the list aims, from its top; 0 for its top.
    float ScrollTarget() const { return _scrollTarget; }
    // The scroll position that puts row `index` of `count` in the middle, where the list allows.
    float ScrollPositionOfRow(int index, int count) const;

    // With these defaults a shift of 50 from ranks 1 to 50 leads to 51 to 100, with no gap and no
    // overlap. A shift of 80 leads to 81 to 130 and passes over 51 to 80.
    int EntriesPerPage = 50;
    int SmallPageShift = 50;
    int BigPageShift = 80;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;

    Ref<LeaderboardsManager> Manager() const;
    void SetupEventTabBasedOnState();
    void OnEventTimerStateChanged(TimerState state);
    void ShiftPage(int offset);
    void Refresh();
    // The context is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference could outlive the caller's object once the routine has been suspended.
    Routine ShowWhenLoaded(LeaderboardsContext context, DisplayMode mode, int positionOffset);
    Routine BuildEntries(float scrollTarget);
    Color ColorOf(const LeaderboardEntity& entity, int index) const;

    Ref<SceneObject> LeaderboardEntryTemplate;
    Ref<SceneObject> _entriesSpawnObject;
    Ref<LeaderboardEntry> _playerOutsideTheTopAreaEntry;
    Ref<ScrollView> _scroll;
    Ref<VerticalLayoutGroup> _entriesLayoutGroup;
    Ref<SceneObject> _eventSpecificElementsParent;
    Ref<SceneObject> _runningEventSetupParent;
    Ref<SceneObject> _eventEndedSetupParent;
    Ref<SceneObject> _timerDisplayToNextEventParent;
    Ref<framework::TimerControllerInWindow> _eventTimerController;
    Term _topTerm;
    Term _playersTerm;
    Ref<Text> _topAreaSizeDisplay;
    Ref<engine::Button> _refreshButton;
    Ref<engine::Button> _backDoublePageButton;
    Ref<engine::Button> _backPageButton;
    Ref<engine::Button> _forwardPageButton;
    Ref<engine::Button> _forwardDoublePageButton;
    Color _defaultColor;
    Color _alternatingColor;
    Color _playerColor;
    Color _firstPlaceColor;
    Color _secondPlaceColor;
    Color _thirdPlaceColor;

    // Starts on a real board, unlike the button's UNDEFINED, so ShownVersion names one even before
    // the first update.
    LeaderboardVersion _leaderboardVersion = LeaderboardVersion::MAIN;
    DisplayMode _displayMode = DisplayMode::PLAYER_CENTERED;
    Ref<game::GameMode> _gameMode;
    // Ranks start at 1, whereas indexes into the entity vector start at 0, so the two must not be
    // mixed.
    int _startPosition = 1;
    std::vector<LeaderboardEntity> _leaderboardEntitiesToShow;
    float _entryHeight = 0;
    float _scrollTarget = 0;
    std::vector<Ref<LeaderboardEntry>> _displayedEntries;
    // Each of the two coroutines has a handle of its own, since the page can change or the display
    // be disabled while either is suspended.
    RoutineHandle _buildRoutine;
    RoutineHandle _loadRoutine;
    bool _isBuilding = false;
};

// The window of the two leaderboards. It opens with a LeaderboardsContext and closes without a result.
class LeaderboardsWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    Ref<LeaderboardsDisplayController> Display;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowOpened() override;
    void OnWindowClosing() override;
    void OnWindowClosed(bool onPreload) override;

    void CheckEventTab();
    void OnCurrentEventChanged();
    void StopListeningToEvents();
    void ShowTab(LeaderboardVersion version);
    void MarkTab(LeaderboardVersion version);

    Ref<engine::ScrollView> _scroller;
    Ref<SceneObject> _eventButtonLock;
    Ref<SceneObject> _mainLeaderboardActiveStateObj;
    Ref<SceneObject> _eventLeaderboardActiveStateObj;
    Ref<engine::Button> _closeButton;
    Ref<engine::Button> _mainLeaderboardButton;
    Ref<engine::Button> _eventLeaderboardButton;
    Ref<engine::Button> _yourPositionButton;
    Ref<engine::Button> _top10PositionButton;

    // Held by value, so it is still there for a change of tab after the payload that opened the
    // window has gone.
    LeaderboardsContext _context;
    // Records whether a listener is in place, so that each way out of the window can tell if there
    // is one to remove.
    bool _isLiveOpsEventListenerRegistered = false;
};

}  // namespace game
