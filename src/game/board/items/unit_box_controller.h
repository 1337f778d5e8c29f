#pragma once

#include "game/board/items/box_controller.h"

namespace game {

// A box with a unit inside. It opens when it is tapped or dragged, or by itself after a while on screen; the unit then
// takes its cell at once, and the box plays out its animation on top.
class UnitBoxController : public ABaseBoxController<UnitBoxSO> {
public:
    // The box, and whether it opens without winding up.
    static inline PerRunSignal<UnitBoxController&, bool> OpenSignal;

    void DescribeMethods(Methods& m) override;

    int UnitLevel() const { return LinkedData()->UnitLevel; }
    int Quality() const { return LinkedData()->BoxQuality; }
    bool CanBeOpened() const { return _canBeOpened; }
    void Open(bool immediately);

    int GetBoxQuality(const UnitBoxSO& data) const override { return data.BoxQuality; }
    std::shared_ptr<Sprite> GetDragSprite() const override { return _unitSprite; }
    bool IsCompatibleWith(const Ref<ISlotItemController>& other) const override;
    bool IsCurrentlyDraggable() const override { return _canBeOpened; }
    bool IsCurrentlyClickable() const override { return _canBeOpened; }
    bool CanCurrentlyReceiveDragEvents() const override;
    void OnClicked() override;
    void OnDragStart() override;
    void OnSpawned() override;

    using ABaseBoxController::Initialize;

private:
    void Initialize(UnitBoxSO& data) override;
    void Update() override;

    void Despawn();
    void PlayWindupSound();
    void PlayOpenSound();

    std::shared_ptr<Sprite> _unitSprite;
    bool _canBeOpened = false;
    float _secondsOnScreen = 0;
};

}  // namespace game
