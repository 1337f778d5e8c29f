#include "game/hud/hints/hint_messages_manager.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "game/hud/hints/hint_message_controller.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(HintMessagesManager);

void HintMessagesManager::Describe(Fields& f) {
    f.Required("Template", _template)("ColorNegative", _colorNegative);
    f("AllSlotsOccupiedTerm", _allSlotsOccupiedTerm)("TrackIsFullTerm", _trackIsFullTerm);
    f("TwinIsRacingTerm", _twinIsRacingTerm);
    f("TryAgainLaterTerm", _tryAgainLaterTerm)("UnavailableOfflineTerm", _unavailableOfflineTerm);
    f("QuestNotFinishedTerm", _questNotFinishedTerm)("VideoNotFinishedTerm", _videoNotFinishedTerm);
}

void HintMessagesManager::SpawnMessage(const Term& term, Color color, Vec3 worldPosition, const Canvas& canvas) {
    Sound::Play(CurrentSounds().InsufficientFunds);
    const Ref<HintMessageController> message = Pools::HintMessages().Spawn(Instance()->_template, canvas.Object());
    message->GetTransform().SetPosition(worldPosition);
    message->SetTerm(term);
    message->SetColor(color);
    message->SetSortingLayer(canvas.SortingCanvas()->SortingLayer);
}

void HintMessagesManager::SpawnRefusal(const Term& term, const Component& touched) {
    SpawnMessage(term, ColorNegative(), touched.GetTransform().Position(), *touched.GetComponentInParent<Canvas>());
}

}  // namespace game
