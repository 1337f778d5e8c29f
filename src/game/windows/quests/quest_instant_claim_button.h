#pragma once

#include <memory>

#include "game/model/modes/game_mode_behaviour.h"
#include "game/progression/quests/quest_events.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class Quest;
class QuestsManager;
class VideoButton;

// A HUD button that claims the best complete quest, multiplied, for a video. It is there only while such a quest is.
class QuestInstantClaimButton : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

    // The best of them: diamonds before anything else, then the larger amount; the earlier of two equal ones.
    static std::shared_ptr<Quest> ChooseBest(const std::vector<std::shared_ptr<Quest>>& quests, int& unclaimed);

private:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;

    void Refresh();
    void OnQuestCompleted(const EventQuestCompleted& /*event*/) { Refresh(); }
    void SetVisible(bool visible);
    void OnVideoWatched();

    Ref<CanvasGroup> _canvasGroup;
    Ref<game::VideoButton> _videoButton;
    Ref<CurrencyDisplay> _rewardDisplay;
    Ref<SceneObject> _alert;
    Ref<Text> _countText;
    int _multiplier = 2;

    Ref<QuestsManager> _board;
    std::shared_ptr<Quest> _linkedQuest;
    bool _isVideoInProgress = false;
};

}  // namespace game
