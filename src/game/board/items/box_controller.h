#pragma once

#include "game/board/items/slot_item.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

// The kinds of box, as they are saved and as the skins list their looks.
namespace BoxQuality {
// Where a box type is asked for: no box, but the unit itself.
inline constexpr int NoBox = -1;
inline constexpr int Free = 0;
inline constexpr int Shop = 1;
inline constexpr int Golden = 2;
inline constexpr int RateApp = 3;
inline constexpr int PromoCode = 4;
}  // namespace BoxQuality

// The pictures and the animator of a box, whatever its record.
class BoxLook : public IBoxController {
public:
    // 0 while the board is hidden, if the box has an animator.
    float AnimatorSpeed() const { return _animatorSpeed; }
    void PlayArrivalSound();

protected:
    void DescribeLook(Fields& f);
    void DescribeLookMethods(Methods& m);
    void ShowQuality(int quality);
    std::shared_ptr<Sprite> ClosedSprite() const;
    void SetAnimatorSpeed(float speed);

    Ref<Animator> _animator;

private:
    Ref<Image> _boxImage;
    Ref<Image> _coverImage;
    std::shared_ptr<Sprite> _dragSprite;
    float _animatorSpeed = 1;
};

// Base of the boxes. Their animations pause while the board is hidden.
template <class TDataSO>
class ABaseBoxController : public ASlotItemController<TDataSO>, public BoxLook {
    using Base = ASlotItemController<TDataSO>;

public:
    void Describe(Fields& f) override {
        Base::Describe(f);
        DescribeLook(f);
    }
    void DescribeMethods(Methods& m) override { DescribeLookMethods(m); }

    std::shared_ptr<Sprite> GetDragSprite() const override { return ClosedSprite(); }
    virtual int GetBoxQuality(const TDataSO& data) const = 0;

    using Base::Initialize;

protected:
    void Initialize(TDataSO& data) override { ShowQuality(GetBoxQuality(data)); }
    void OnShow() override { SetAnimatorSpeed(1); }
    void OnHide() override { SetAnimatorSpeed(0); }
};

}  // namespace game
