#pragma once

#include <memory>
#include <vector>

#include "game/world/skins/plane_skin_definition.h"
#include "game/world/views/multi_colorable_view.h"
#include "game/world/views/spray_can.h"
#include "game/world/views/unit_view.h"

namespace game {

class PlaneWingView : public AMultiColorableView {};
class PlaneDetailsView : public AMultiColorableView {};

// A part drawn twice in the same picture: as it is, and over that in paint.
struct PartView {
    void Describe(Fields& f);

    Ref<Image> BaseLayer;
    Ref<Image> PaintLayer;
};

// A plane put together from the parts of its definition. The wings are sub-objects of their own, pooled.
class APlaneView : public AUnitView {
public:
    void Describe(Fields& f) override;
    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) final;
    virtual UnitViewType GetViewType() const = 0;

    const Ref<PlaneWingView>& WingLeftView() const { return _wingLeft; }
    const Ref<PlaneWingView>& WingRightView() const { return _wingRight; }

    // Whether the body carries something on top, which the build then brings on.
    bool HasTopAttachment = false;

protected:
    virtual void ApplyPlaneSkin(const PlaneSkinDefinition& plane);

private:
    void ApplyPart(const PartView& view, const std::shared_ptr<PlanePartDefinition>& part,
                   const UnitMaterial& material) const;

    Ref<Image> _body;
    Ref<Image> _bodyPaint;
    Ref<PaintAnim> _bodyPaintAnim;
    Ref<SceneObject> _wingParentLeft;
    Ref<SceneObject> _wingParentRight;
    PartView _propeller;
    PartView _tail;
    Ref<PlaneDetailsView> _details;
    Ref<PlaneWingView> _wingLeft;
    Ref<PlaneWingView> _wingRight;
};

// From the front, with the spray can that paints a new plane.
class PlaneViewInSlot : public APlaneView {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    UnitViewType GetViewType() const override { return UnitViewType::FrontInSlot; }
    void SkipAllAnimations() override;
    // The window may have been closed in the middle of the spraying.
    void OnDespawned() override { SetSprayActive(false); }

    void SetSprayActive(bool active);
    void StartSprayParticles();
    void StopSprayParticles();

protected:
    void ApplyPlaneSkin(const PlaneSkinDefinition& plane) override;

private:
    SprayCan _spray;
};

// From above.
class PlaneViewOnTrack : public APlaneView {
public:
    UnitViewType GetViewType() const override { return UnitViewType::TopOnTrack; }
};

}  // namespace game
