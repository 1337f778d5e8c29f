/*
 * Announces a completed quest with an animation, and opens the quests window on that quest when
 * clicked. The event handler stores the quest and the click handler passes it on, so the two share
 * just that field. Both are connected from Start until destruction.
 */
#include "game/hud/notifications/quest_completed_pop_up.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/quests/quest.h"
#include "game/progression/quests/quests_manager.h"

namespace game {

REGISTER_TYPE(QuestCompletedPopUp);

void QuestCompletedPopUp::Describe(Fields& f) {
    f.Required("Animator", Animator).Required("Button", Button);
}

void QuestCompletedPopUp::Start() {
    TavrinGame::EventAggregator()->Register<EventQuestCompleted>(this, &QuestCompletedPopUp::OnQuestCompleted);
    Button->OnClick.Add(this, &QuestCompletedPopUp::OnClick);
}

void QuestCompletedPopUp::OnDestroy() {
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventQuestCompleted>(this, &QuestCompletedPopUp::OnQuestCompleted);
    }
    if (Button) Button->OnClick.Remove(this, &QuestCompletedPopUp::OnClick);
    Component::OnDestroy();
}

void QuestCompletedPopUp::OnQuestCompleted(const EventQuestCompleted& event) {
    // Overwrites the earlier quest, so after two completions a click leads to the later one.
    _lastCompletedQuest = event.Quest;
    Animator->SetTrigger("QuestCompleted");
}

void QuestCompletedPopUp::OnClick() {
    // A click does nothing where quests are not allowed, or while their manager is absent or not
    // ready.
    if (!QuestsManager::IsAllowedInCurrentGameMode()) return;
    const Ref<QuestsManager> board = GameMode::Current()->QuestsManager();
    if (!board || !board->IsReady()) return;
    const auto windows = TavrinGame::WindowMgr();
    // A quests window that is already open has to go first, so that the new one is opened with
    // this quest.
    windows->CloseWindowImmediately(WindowID::Quests);
    windows->OpenWindowOnRoot(WindowID::Quests, _lastCompletedQuest);
}

}  // namespace game
