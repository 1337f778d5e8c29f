#pragma once

#include <memory>
#include <string_view>

#include "game/model/modes/game_mode.h"
#include "game/progression/quests/quest.h"
#include "game/progression/quests/quest_definition.h"
#include "game/progression/quests/quests_manager.h"

namespace test {

// The current mode's quest board.
inline game::QuestsManager& QuestBoard() {
    return *game::GameMode::Current()->QuestsManager();
}

// The active quest of that kind, or null.
inline std::shared_ptr<game::Quest> FindQuest(std::string_view kind) {
    for (const auto& quest : QuestBoard().ActiveQuests()) {
        if (quest->Definition()->Name == kind) return quest;
    }
    return nullptr;
}

// Counts for the quest's kind until it is claimable.
inline void CompleteQuest(const std::shared_ptr<game::Quest>& quest) {
    while (!quest->IsClaimable()) quest->Definition()->IncrementSignal.Dispatch();
}

}  // namespace test
