/*
 * Declares the events that tell listeners of a quest's completion, claim and cancellation, each
 * sharing ownership of the quest.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "framework/core/events/event_aggregator.h"

namespace game {

class Quest;

BOOST_DEFINE_ENUM_CLASS(QuestCancelSourceType, Undefined, User, Prestige, DefinitionNotValid)

struct EventQuestCompleted : IEvent {
    // The type is written with game:: because the member bears the name of the class.
    std::shared_ptr<game::Quest> Quest{};
};

struct EventQuestClaimed : IEvent {
    std::shared_ptr<game::Quest> Quest{};
    // "questWindow" or "instantQuestClaim".
    std::string Source{};
    bool IsDoubled = false;
};

struct EventQuestCanceled : IEvent {
    std::shared_ptr<game::Quest> Quest{};
    QuestCancelSourceType QuestCancelSource = QuestCancelSourceType::Undefined;
};

}  // namespace game
