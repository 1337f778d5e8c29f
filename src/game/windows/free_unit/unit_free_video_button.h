#pragma once

#include "game/board/items/box_controller.h"
#include "game/hud/buttons/video_button.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class FreeUnitOfferManager;
class GameMode;
class UnitBoxManager;

// Grants the free unit for a video. It shows only while its own level is the one on offer.
class UnitFreeVideoButton : public VideoButtonWithErrorMessage {
public:
    void Describe(Fields& f) override;

    void Initialize(const Ref<GameMode>& gameMode, int level);
    int Level() const { return _level; }
    void SetLevel(int level);
    bool IsAvailable() const;
    void UpdateState();

    int BoxType = BoxQuality::Shop;

private:
    void OnDestroy() override;
    void OnClick() override;
    void OnFailedToStartVideo() override;
    void OnVideoWatched() override;
    void OnVideoCanceled() override;

    void ResumeBoxes();

    // With a group the button stays in sight, and is only locked.
    Ref<CanvasGroup> _canvasGroup;

    Ref<GameMode> _gameMode;
    Ref<FreeUnitOfferManager> _offerManager;
    int _level = 0;
    // Set while a video plays, so that no free box takes the cell that waits for the unit.
    Ref<UnitBoxManager> _suspendedBoxes;
};

}  // namespace game
