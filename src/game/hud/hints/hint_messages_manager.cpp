/*
 * Spawns hints from a pool and keeps at most one afloat, remembered in _floating. SpawnRefusal
 * takes place and canvas from the touched control and passes them to SpawnMessage, which clears
 * the old hint before it sets up the new one. Both are static and reach the shared state through
 * the singleton, which must exist by then.
 */
#include "game/hud/hints/hint_messages_manager.h"

#include <utility>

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
    HintMessagesManager& manager = *Instance();
    // Every hint drifts to the middle, so a second one while the first still floats would lie on it: the newer takes
    // its place.
    if (const Ref<HintMessageController> floating = std::exchange(manager._floating, nullptr);
        floating && Pools::HintMessages().IsSpawned(floating->Object())) {
        // IsSpawned is asked because a hint whose animation has ended has already returned itself,
        // while _floating still names it.
        floating->Despawn();
    }
    const Ref<HintMessageController> message = Pools::HintMessages().Spawn(manager._template, canvas.Object());
    manager._floating = message;
    message->GetTransform().SetPosition(worldPosition);
    message->SetTerm(term);
    message->SetColor(color);
    // The hint has a canvas of its own, so it takes over the layer of the one it appears on.
    message->SetSortingLayer(canvas.SortingCanvas()->SortingLayer);
}

void HintMessagesManager::SpawnRefusal(const Term& term, const Component& touched) {
    // The touched component must lie under a Canvas.
    SpawnMessage(term, ColorNegative(), touched.GetTransform().Position(), *touched.GetComponentInParent<Canvas>());
}

}  // namespace game
