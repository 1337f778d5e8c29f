#pragma once

#include <memory>

#include "game/prelude.h"
#include "game/progression/quests/quest_events.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

// Tells the player that a quest is complete; a tap on it opens the quests window.
class QuestCompletedPopUp : public Component {
public:
    void Describe(Fields& f) override;

    Ref<engine::Animator> Animator;
    Ref<engine::Button> Button;

private:
    void Start() override;
    void OnDestroy() override;
    void OnQuestCompleted(const EventQuestCompleted& event);
    void OnClick();

    std::shared_ptr<Quest> _lastCompletedQuest;
};

}  // namespace game
