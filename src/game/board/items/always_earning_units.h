#pragma once

#include <vector>

#include "game/board/items/slot_unit_controller.h"
#include "game/model/wallet/currency_amount.h"

namespace engine {
class Transform;
}

namespace game {

class EarningUnit;
class FinishLine;
class PuppetView;
class TankView;

// A unit that earns where it stands, from the moment it lands in its cell until it leaves the board. The earning
// area runs an invisible earning unit for it; the cell shows the lap as a fill, and each paid lap on its own display.
// It may be dragged, merged and sold as if it were resting, and a tap does nothing; the template's rules may say
// otherwise.
class SlotUnitControllerAlwaysEarning : public SlotUnitController {
public:
    SlotUnitControllerAlwaysEarning();

    void Describe(Fields& f) override;

    using SlotUnitController::SetIsEarning;
    void OnAnySlotDragEnd() override;
    void OnDespawned() override;

    const Ref<EarningUnit>& LinkedEarningUnit() const { return _linkedEarningUnit; }

protected:
    void Initialize(UnitSO& data) override;
    void ApplySkin(const AUnitSkinDefinition& skin) override;
    void SetIsEarning(bool isEarning, bool isOnLoad) override;
    // These units show no ghost, no tint and no earning icon.
    void SetEarningVisual(bool) override {}
    virtual void OnFinishReached(const CurrencyAmount& earnings);

    void ShowEarnings(const CurrencyAmount& earnings);
    void ShowEarnings(const Ref<EarningUnit>& unit, const CurrencyAmount& earnings);

private:
    void Update() override;
    void LinkEarningUnit(const Ref<EarningUnit>& unit);
    void UnlinkEarningUnit();
    void UpdateEarningProgress();
    void SetFill(float fill);
    void UpdateSpeed();

    Ref<Animator> _speedAnimator;
    Ref<EarningUnit> _linkedEarningUnit;
    std::vector<Ref<Image>> _earningProgressFill;
    float _earningFillMin = 0;
    float _earningFillMax = 1;
    float _earningFillHighlightThreshold = 0.75f;
    Color _earningFillColor = Color::White();
    Color _earningFillHighlightColor{0, 1, 0, 1};
    Ref<SceneObject> _earningFillHighlightGlow;
    Ref<FinishLine> _earningDisplay;
    bool _isSpeedListenerRegistered = false;
};

// An animal of the in-place variant: its view rests on a pillow in the cell, and may play a clip for each paid lap.
class AnimalSlotUnitController : public SlotUnitControllerAlwaysEarning {
public:
    void Describe(Fields& f) override;
    void OnDespawned() override;

protected:
    void ApplySkin(const AUnitSkinDefinition& skin) override;
    void OnFinishReached(const CurrencyAmount& earnings) override;

private:
    Ref<Transform> _templateParent;
    Ref<SceneObject> _currentInstance;
    Ref<Animator> _currentInstanceAnimator;
    std::string _animatorTriggerOnEarned;
};

// An animal of the variant with a track: a plain unit that is sent out to run, with the animal's view in its cell.
class AnimalSlotUnitController_WithTrack : public SlotUnitController {
public:
    void Describe(Fields& f) override;
    void OnDespawned() override;

protected:
    void ApplySkin(const AUnitSkinDefinition& skin) override;

private:
    Ref<Transform> _templateParent;
    Ref<SceneObject> _currentInstance;
};

// A player of the sports mode: a plain unit that is sent out to run, with the rig of its kit in its cell.
class PuppetSlotUnitController : public SlotUnitController {
public:
    void Describe(Fields& f) override;

protected:
    void ApplySkin(const AUnitSkinDefinition& skin) override;

private:
    Ref<PuppetView> _puppetView;
};

// A gem, on a cell tinted in its colour.
class GemSlotUnitController : public SlotUnitControllerAlwaysEarning {
public:
    void Describe(Fields& f) override;

protected:
    void ApplySkin(const AUnitSkinDefinition& skin) override;

private:
    Ref<Image> _coloredBg;
};

// A tank in its cell, firing all the while. Each paid lap it shoots, and the amount shows once the shot is out.
class TankSlotUnitController : public SlotUnitControllerAlwaysEarning {
public:
    // From the lap to the amount: the tower's wind-up.
    static constexpr float EarningsDelay = 0.25f;

    void Describe(Fields& f) override;
    void OnDespawned() override;

    const Ref<TankView>& CurrentView() const { return _currentInstanceView; }

protected:
    void ApplySkin(const AUnitSkinDefinition& skin) override;
    void OnFinishReached(const CurrencyAmount& earnings) override;

private:
    Ref<Transform> _templateParent;
    Ref<SceneObject> _currentInstance;
    Ref<TankView> _currentInstanceView;
};

}  // namespace game
