#pragma once

#include "engine/locale/term.h"
#include "framework/core/root/singleton.h"
#include "game/model/modes/game_mode_term_selector.h"
#include "game/prelude.h"

namespace engine {
class Canvas;
}

namespace game {

class HintMessageController;

// Floats a short text up from where the player tried something that cannot be done.
class HintMessagesManager : public Singleton<HintMessagesManager> {
public:
    void Describe(Fields& f) override;

    static Color ColorNegative() { return Instance()->_colorNegative; }
    static Term AllSlotsOccupiedTerm() { return Instance()->_allSlotsOccupiedTerm.Term(); }
    static Term TrackIsFullTerm() { return Instance()->_trackIsFullTerm.Term(); }
    static Term TwinIsRacingTerm() { return Instance()->_twinIsRacingTerm.Term(); }
    static Term TryAgainLaterTerm() { return Instance()->_tryAgainLaterTerm.Term(); }
    static Term UnavailableOfflineTerm() { return Instance()->_unavailableOfflineTerm.Term(); }
    static Term QuestNotFinishedTerm() { return Instance()->_questNotFinishedTerm.Term(); }
    static Term VideoNotFinishedTerm() { return Instance()->_videoNotFinishedTerm.Term(); }

    static void SpawnMessage(const Term& term, Color color, Vec3 worldPosition, const Canvas& canvas);
    // The usual case: in the negative colour, at the control that was touched and on the canvas that it is in.
    static void SpawnRefusal(const Term& term, const Component& touched);

private:
    Ref<HintMessageController> _template;
    // The latest hint, while it may still be on screen.
    Ref<HintMessageController> _floating;
    GameModeTermSelector _allSlotsOccupiedTerm;
    GameModeTermSelector _trackIsFullTerm;
    GameModeTermSelector _twinIsRacingTerm;
    GameModeTermSelector _tryAgainLaterTerm;
    GameModeTermSelector _unavailableOfflineTerm;
    GameModeTermSelector _questNotFinishedTerm;
    GameModeTermSelector _videoNotFinishedTerm;
    Color _colorNegative;
};

}  // namespace game
