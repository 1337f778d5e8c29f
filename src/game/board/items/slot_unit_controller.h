#pragma once

#include "engine/core/enum_names.h"
#include "game/board/items/slot_item.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class AUnitSkinDefinition;

// What a tap on a unit that is out earning does.
enum class TapWhileEarning { Recall, Nothing };
BOOST_DESCRIBE_ENUM(TapWhileEarning, Recall, Nothing)

// Whether a unit that is out earning may be dragged, or take a merge. Plain units follow the remote switches.
enum class WhileEarning { AsRemoteSays, Always, Never };
BOOST_DESCRIBE_ENUM(WhileEarning, AsRemoteSays, Always, Never)

// A mode's rules for its units while they earn. They come with the unit template, so each mode says its own.
struct EarningUnitRules {
    void Describe(Fields& f);

    TapWhileEarning Tap = TapWhileEarning::Recall;
    WhileEarning Drag = WhileEarning::AsRemoteSays;
    WhileEarning Merge = WhileEarning::AsRemoteSays;
};

// A unit in a cell. While it is out on the track it stays here as a grey ghost, and a tap recalls it. This class only
// records and announces that state; the earning area runs the unit on the track. The template's Rules may change what
// an earning unit allows.
class SlotUnitController : public ASlotItemController<UnitSO> {
public:
    // The unit, whether it is earning, and whether it has only just been put in its cell.
    static inline PerRunSignal<SlotUnitController&, bool, bool> OnIsEarningStateChanged;

    void Describe(Fields& f) override;

    int Level() const { return LinkedData()->Level; }
    bool IsEarning() const { return LinkedData()->IsEarning(); }
    // Does nothing if that is the state already.
    void SetIsEarning(bool isEarning);

    // Where a hand takes hold of the unit, if not by its picture.
    const Ref<Transform>& DragPivot() const { return _dragPivot; }
    Ref<Transform> ImageTransform() const;
    // For a unit that comes out of a box; delayed, it waits for the lid to fly off.
    void PlayShowUpAnimation(bool delayed);

    std::shared_ptr<Sprite> GetDragSprite() const override;
    bool IsCompatibleWith(const Ref<ISlotItemController>& other) const override;
    bool IsCurrentlyDraggable() const override;
    bool IsCurrentlyClickable() const override { return IsEarning() && _rules.Tap == TapWhileEarning::Recall; }
    bool CanCurrentlyReceiveDragEvents() const override;
    void OnClicked() override;
    void OnDragStart() override;
    void OnAnySlotDragEnd() override;
    void TweenFrom(Vec3 position, float seconds) override;
    void TweenScaleSwapAnim(float seconds) override;
    int CompleteAllTweens() override;
    // Below 1 the ghost takes the picture's place.
    void SetOpacity(float opacity) override;
    void SetTint(Color tint) override;
    void WillRemoveFromSlot() override { SetIsEarning(false); }
    void OnSpawned() override;

    using ASlotItemController::Initialize;

protected:
    void Initialize(UnitSO& data) override;
    virtual void ApplySkin(const AUnitSkinDefinition& skin);
    virtual void SetIsEarning(bool isEarning, bool isOnLoad);
    virtual void SetEarningVisual(bool isEarning);

    void SetSprite(const std::shared_ptr<Sprite>& sprite);
    void SetLevelText(int level);
    // Shows the badge made from the template, with the number, as a picture where the mode makes them.
    bool ShowAsPicture(const Ref<Image>& image, const Ref<SceneObject>& badgeTemplate, int number);

    Ref<Image> _image;
    Ref<Image> _ghostImage;
    Ref<Image> _shadow;
    Ref<Animator> _unitAnimator;
    EarningUnitRules _rules;

private:
    bool ShowsPicture() const;
    void GrowShadow(float delay, float seconds);

    float _opacityWhenEarning = 0.392f;
    Color _tintWhenEarning{0.78f, 0.78f, 0.78f, 1};
    Ref<SceneObject> _earningIcon;
    Ref<Text> _levelText;
    // Where the mode makes pictures of its units, the badge shows its level as a picture made from the template, on
    // the page of the units' pictures, and the text is hidden: a unit with its badge then costs one page, not three.
    Ref<Image> _levelBadge;
    Ref<SceneObject> _levelBadgeTemplate;
    Ref<Image> _earningIconImage;
    Ref<SceneObject> _earningIconTemplate;
    Ref<Transform> _dragPivot;
};

}  // namespace game
