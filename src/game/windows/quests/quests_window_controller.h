#pragma once

#include <memory>
#include <vector>

#include "game/hud/alerts/alert_hint.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/progression/quests/quest_events.h"

namespace engine {
class Button;
}

namespace game {

class QuestEntryDisplay;
class QuestsManager;

// The quests window's list: a row for each active quest of the board, and empty places up to what the board holds.
class QuestsTab : public Component {
public:
    void Describe(Fields& f) override;

    Ref<SceneObject> EntriesParent;
    Ref<QuestEntryDisplay> EntryTemplate;
    Ref<SceneObject> EmptySlotTemplate;
    // Optional.
    Ref<engine::Button> TabButton;
    Ref<SceneObject> TabButtonActiveState;

    bool IsActivated() const { return _isActivated; }
    void Activate();
    void Deactivate();
    void UpdateEntries(bool withAnimations);
    std::size_t EntryCount() const { return _entries.size(); }

private:
    void OnDestroy() override;
    void OnBoardChanged() { UpdateEntries(true); }
    void DespawnAllEntries();
    Ref<QuestsManager> Board() const;

    std::vector<Ref<QuestEntryDisplay>> _entries;
    std::vector<Ref<SceneObject>> _emptySlots;
    Ref<QuestsManager> _board;
    bool _isActivated = false;
};

// The "Quests" window. Its context is the index of the tab to open; anything else opens the first.
class QuestsWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<QuestsTab>> Tabs;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowClosed(bool onPreload) override;
    void ActivateTab(std::size_t index);
};

// The badge of the quests button: how many quests can be claimed, and how many are new.
class QuestsHint : public AAlertHint {
public:
    int GetNumAlerts() const override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Refresh() { RefreshSignal.Dispatch(); }
    void OnModeChanged();
    void OnQuestCompleted(const EventQuestCompleted& /*event*/) { Refresh(); }

    Ref<QuestsManager> _board;
};

}  // namespace game
