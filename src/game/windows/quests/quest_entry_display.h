#pragma once

#include <memory>

#include "engine/scene/pool.h"
#include "framework/view/views/view_behaviour.h"
#include "game/windows/rewards/multiply_reward.h"

namespace engine {
class Button;
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

class ConfirmationWindowSetup;
class CurrencyDisplay;
class Quest;
class VideoButton;

// One quest in the quests window: its terms, progress and reward, and the buttons that claim it, lead to where it
// progresses, play a video or cancel it. Pooled: the buttons are listened to from spawn to despawn.
class QuestEntryDisplay : public AViewBehaviour, public IPoolable {
public:
    static constexpr float AnimationSeconds = 0.35f;

    void Describe(Fields& f) override;

    void ShowQuest(const std::shared_ptr<Quest>& quest);
    const std::shared_ptr<Quest>& LinkedQuest() const { return _linkedQuest; }
    // From no height up to the row's own.
    void PopIn();
    // Down to no height; then it is despawned.
    void PopOut(Pool& pool);

    Ref<RectTransform> ContentWrapper;
    Ref<Localize> TitleLocalize;
    Ref<Localize> DescLocalize;
    Ref<Text> ProgressText;
    Ref<Image> ProgressFill;
    Ref<SceneObject> ClaimableState;
    Ref<SceneObject> InactiveState;
    Ref<CurrencyDisplay> RewardDisplay;
    Ref<Button> ClaimButton;
    Ref<Button> RedirectButton;
    Ref<game::VideoButton> WatchAdButton;
    Ref<Button> FakeClaimButton;
    Ref<Button> CancelButton;
    Ref<SceneObject> NewRibbon;
    std::shared_ptr<ConfirmationWindowSetup> CancelConfirmation;
    MultiplyRewardPreset MultiplyRewardContext;

private:
    void Awake() override;
    void OnSpawned() override;
    void OnDespawned() override;

    void UpdateProgress();
    void OnClaimClicked();
    void OnFakeClaimClicked();
    void OnRedirectClicked();
    void OnCancelClicked();
    void Unlink();

    std::shared_ptr<Quest> _linkedQuest;
    Vec2 _defaultSize{};
};

}  // namespace game
