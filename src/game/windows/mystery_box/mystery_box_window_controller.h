#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/hud/windows/window_controller_extended.h"
#include "game/model/definitions/mystery_box_rewards.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class MysteryBoxManager;
class VideoButton;

BOOST_DEFINE_ENUM_CLASS(MysteryBoxButtonState, Locked, Available, Collected)

// One sub-box of the chain: what it holds once that is known, its video button while it is next, and a cover that says
// whether it waits its turn or has been opened.
class MysteryBoxKeyButtonController : public Component {
public:
    void Describe(Fields& f) override;

    void UpdateButton(const std::optional<MysteryBoxRecordsEntry>& record, MysteryBoxButtonState state);
    Ref<game::VideoButton> VideoButton() const { return _videoButton; }

private:
    void ShowReward(const MysteryBoxRecordsEntry& record);

    Ref<CurrencyDisplay> _currencyDisplay;
    Ref<game::VideoButton> _videoButton;
    std::shared_ptr<Sprite> _speedUpSprite;
    Ref<Button> _button;
    Ref<SceneObject> _openButton;
    Ref<SceneObject> _lockedCover;
    Ref<SceneObject> _usedCover;
    Ref<Image> _boxImage;
    std::shared_ptr<Sprite> _boxSpriteReady;
    std::shared_ptr<Sprite> _boxSpriteUsed;
    std::vector<Ref<SceneObject>> _puzzleIcons;
    Ref<SceneObject> _adSign;
};

// The mystery box: five sub-boxes in a row, each opened for a video, and the big box, which opens once enough keys
// are held. It opens without a context and closes without a result.
class MysteryBoxWindowController : public WindowControllerExtended {
public:
    // How long the big box's opening holds the reward pop-ups back, and how long the new key is shown off.
    static constexpr double ClaimAnimationSeconds = 1.25;
    static constexpr double KeyAnimationSeconds = 3.66;

    void Describe(Fields& f) override;
    void Check() const override;

    void UpdateWindow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void PrepareToOpenWindow(const Payload& context) override;

    Ref<MysteryBoxManager> Manager() const;
    void OnSubBoxVideoWatched();
    void OnClaim();
    Routine ShowNewKey();
    Routine FinishClaim();
    void HoldPopUps(bool hold);
    void ShowKeys(int keys);

    Ref<Button> _closeButton;
    Ref<Button> _claimButton;
    Ref<SceneObject> _claimOverlay;
    Ref<SceneObject> _intermediateBoxesParent;
    Ref<Animator> _mysteryBoxAnimator;
    Ref<SceneObject> _glowIcon;
    Ref<Text> _keysCounter;
    std::vector<Ref<MysteryBoxKeyButtonController>> _mysteryBoxKeysButtonsControllers;

    bool _isHoldingPopUps = false;
    std::optional<int> _shownKeys;
};

}  // namespace game
