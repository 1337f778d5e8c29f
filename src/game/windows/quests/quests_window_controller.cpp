/*
 * Keeps the quest list and its badge in step with the current game mode's board. The window has at
 * most one tab active at a time; an active tab fills itself from the board, then listens to the
 * board's change signal and reconciles its rows with it. Rows and empty slots are spawned from the
 * quest entry pool and despawned on deactivation. The tab and the badge both remember the board
 * they subscribed to, so that they can unsubscribe from that same one after the mode has changed.
 */
#include "game/windows/quests/quests_window_controller.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "game/hud/alerts/alert_hint_group.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/quests/quests_manager.h"
#include "game/windows/quests/quest_entry_display.h"
#include "game/world/pools/pools.h"

namespace game {

REGISTER_TYPE(QuestsTab);
REGISTER_TYPE(QuestsWindowController);
REGISTER_TYPE(QuestsHint);

namespace {

// Null both when no mode is running and when the mode allows no quests, so callers must test the
// result.
Ref<QuestsManager> CurrentBoard() {
    const Ref<GameMode> mode = GameMode::Current();
    return mode && QuestsManager::IsAllowedInCurrentGameMode() ? mode->QuestsManager() : nullptr;
}

}  // namespace

// ---- The list

void QuestsTab::Describe(Fields& f) {
    f.Required("EntriesParent", EntriesParent).Required("EntryTemplate", EntryTemplate);
    f.Required("EmptySlotTemplate", EmptySlotTemplate);
    f("TabButton", TabButton)("TabButtonActiveState", TabButtonActiveState);
}

Ref<QuestsManager> QuestsTab::Board() const {
    return CurrentBoard();
}

void QuestsTab::Activate() {
    // A second activation would add the board handler twice, so it returns here.
    if (_isActivated) return;
    _isActivated = true;
    // The first fill has no animations; later ones, started by the board's signal, do.
    UpdateEntries(false);
    if ((_board = Board())) _board->SignalOnQuestboardChanged.Add(this, &QuestsTab::OnBoardChanged);
    if (TabButtonActiveState) TabButtonActiveState->SetActive(true);
}

void QuestsTab::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    if (_board) _board->SignalOnQuestboardChanged.Remove(this, &QuestsTab::OnBoardChanged);
    _board = nullptr;
    DespawnAllEntries();
    if (TabButtonActiveState) TabButtonActiveState->SetActive(false);
}

// Deactivate returns at once if the tab is already closed; otherwise it takes the handler off the
// board before this object is gone.
void QuestsTab::OnDestroy() {
    Deactivate();
    Component::OnDestroy();
}

void QuestsTab::UpdateEntries(bool withAnimations) {
    const Ref<QuestsManager> board = Board();
    // Leaves the list as it is while the board is not ready; the next change signal runs this
    // again.
    if (!board || !board->IsReady()) return;
    Pool& pool = Pools::QuestEntryPool();

    // This is a copy, so quests can be struck off below without touching the board. What remains
    // after the loop are the quests that have no row.
    auto quests = board->ActiveQuests();
    for (auto row = _entries.rbegin(); row != _entries.rend();) {
        const auto found = std::ranges::find(quests, (*row)->LinkedQuest());
        if (found != quests.end() && !(*found)->IsFinished()) {
            quests.erase(found);
            ++row;
            continue;
        }
        const Ref<QuestEntryDisplay> leaving = *row;
        // Erases while walking backwards. The base of a reverse iterator lies one past its
        // element, hence std::next. With rows A, B, C and row at C, erase returns the end, and the
        // reverse iterator made from that points at B, the next to visit.
        row = decltype(row)(_entries.erase(std::next(row).base()));
        if (withAnimations) {
            leaving->PopOut(pool);
        } else {
            pool.Despawn(leaving->Object());
        }
    }

    for (const auto& quest : quests) {
        const Ref<QuestEntryDisplay> row = pool.Spawn(EntryTemplate, EntriesParent);
        // Scale and sibling order are set at every spawn, so neither depends on how a pooled
        // object was last used.
        row->Object().GetTransform().SetLocalScale(1);
        row->Object().SetAsLastSibling();
        row->ShowQuest(quest);
        if (withAnimations) row->PopIn();
        _entries.push_back(row);
    }

    // Rows and empty slots together should fill the board's places. With 3 places and 2 rows, one
    // slot is added; when a third quest gets its row, the total is 4 and the second loop removes
    // that slot. Rows are not cut here, so that loop also ends when the slots run out.
    const auto places = static_cast<std::size_t>(board->MaxActiveQuestCount());
    while (_entries.size() + _emptySlots.size() < places) {
        const Ref<SceneObject> slot = pool.Spawn(EmptySlotTemplate, EntriesParent);
        slot->GetTransform().SetLocalScale(1);
        slot->SetAsLastSibling();
        _emptySlots.push_back(slot);
    }
    while (_entries.size() + _emptySlots.size() > places && !_emptySlots.empty()) {
        pool.Despawn(*_emptySlots.back());
        _emptySlots.pop_back();
    }
}

void QuestsTab::DespawnAllEntries() {
    // At the end of the run the pools may have gone first, and the rows with them.
    if (!Pools::Instance()) return;
    Pool& pool = Pools::QuestEntryPool();
    // Despawns at once, without PopOut, and then clears both lists so that the next activation
    // builds them anew.
    for (const auto& row : _entries) {
        if (row) pool.Despawn(row->Object());
    }
    for (const auto& slot : _emptySlots) {
        if (slot) pool.Despawn(*slot);
    }
    _entries.clear();
    _emptySlots.clear();
}

// ---- The window

void QuestsWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f("Tabs", Tabs);
}

void QuestsWindowController::PrepareToOpenWindow(const Payload& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    for (std::size_t index = 0; index < Tabs.size(); ++index) {
        if (Tabs[index]->TabButton) {
            Tabs[index]->TabButton->OnClick.Add(this, [this, index] { ActivateTab(index); });
        }
    }
    // With two tabs, 1 opens the second, while 2 or -1 falls back to 0. If there are no tabs,
    // ActivateTab(0) does nothing.
    const int wanted = context.ValueOr(0);
    ActivateTab(wanted >= 0 && static_cast<std::size_t>(wanted) < Tabs.size() ? static_cast<std::size_t>(wanted) : 0);
}

void QuestsWindowController::ActivateTab(std::size_t index) {
    // The other tabs give back their rows before the chosen one spawns its own. Choosing the tab
    // that is already open changes nothing.
    for (std::size_t other = 0; other < Tabs.size(); ++other) {
        if (other != index) Tabs[other]->Deactivate();
    }
    if (index < Tabs.size()) Tabs[index]->Activate();
}

void QuestsWindowController::OnWindowClosed(bool onPreload) {
    for (const auto& tab : Tabs) {
        // The click handlers are added at every opening, so without this a reopened window would
        // run them twice.
        if (tab->TabButton) tab->TabButton->OnClick.RemoveAll(this);
        tab->Deactivate();
    }
    WindowControllerExtended::OnWindowClosed(onPreload);
}

// ---- The badge

int QuestsHint::GetNumAlerts() const {
    const Ref<QuestsManager> board = CurrentBoard();
    if (!board) return 0;
    const auto& quests = board->ActiveQuests();
    return static_cast<int>(
        std::ranges::count_if(quests, [](const auto& quest) { return quest->IsClaimable() || quest->IsNew(); }));
}

void QuestsHint::OnShow() {
    AAlertHint::OnShow();
    GameMode::OnGameModeChanged.Add(this, &QuestsHint::OnModeChanged);
    TavrinGame::EventAggregator()->Register<EventQuestCompleted>(this, &QuestsHint::OnQuestCompleted);
    // Called directly to subscribe to the present board and refresh the count, without waiting for
    // a mode change.
    OnModeChanged();
}

void QuestsHint::OnHide() {
    GameMode::OnGameModeChanged.Remove(this, &QuestsHint::OnModeChanged);
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventQuestCompleted>(this, &QuestsHint::OnQuestCompleted);
    }
    if (_board) _board->SignalOnQuestboardChanged.Remove(this, &QuestsHint::Refresh);
    _board = nullptr;
    AAlertHint::OnHide();
}

void QuestsHint::OnModeChanged() {
    // The old board must be let go before _board is overwritten, or it would go on refreshing this
    // badge. The refresh at the end also runs without a board, when the count is 0.
    if (_board) _board->SignalOnQuestboardChanged.Remove(this, &QuestsHint::Refresh);
    if ((_board = CurrentBoard())) _board->SignalOnQuestboardChanged.Add(this, &QuestsHint::Refresh);
    Refresh();
}

}  // namespace game
