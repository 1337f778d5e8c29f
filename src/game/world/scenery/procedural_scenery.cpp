/*
 * Covers a rectangle with pieces that scroll right and are reused through a pool. Each update
 * moves the active pieces, pools those that have left on the right, and then places new ones on
 * the left. The queue runs from right to left, so only its front is tested for leaving and only
 * its back for room. The controllers decide how a piece looks and where it goes: strips match edge
 * groups, scatter draws gaps and heights.
 */
#include "game/world/scenery/procedural_scenery.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/model/definitions/referenced_float.h"
#include "game/world/scenery/procedural_skins.h"

namespace game {

REGISTER_TYPE(ProceduralStripSection);
REGISTER_TYPE(ProceduralStripController);
REGISTER_TYPE(ProceduralScatterController);

void ProceduralStripSection::Describe(Fields& f) {
    f.Required("Image", _image)("SpeedMultiplier", SpeedMultiplier);
}

void ProceduralStripSection::OnCreated() {
    // With the anchors on the parent's left edge, the anchored x counts from there.
    GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
}

float ProceduralStripSection::Width() const {
    return GetTransform().Size().x;
}

float ProceduralStripSection::RightEdgePosition() const {
    // This holds once SetRightEdgePosition has put the pivot on the right edge, so a piece must be
    // placed before its edges are read.
    return GetTransform().AnchoredPosition().x;
}

void ProceduralStripSection::SetRightEdgePosition(float position) {
    Transform& rect = GetTransform();
    rect.SetPivot({1, rect.Pivot().y});
    rect.SetAnchoredPosition({position, rect.AnchoredPosition().y});
}

void ProceduralStripSection::MoveRightBy(float delta) {
    GetTransform().SetAnchoredPosition(GetTransform().AnchoredPosition() + Vec2(SpeedMultiplier * delta, 0));
}

void ProceduralStripSection::SetTexture(std::shared_ptr<Sprite> sprite) {
    _image->SetSprite(std::move(sprite));
    _image->SetNativeSize();
}

void AProceduralScenery::Describe(Fields& f) {
    f.Required("Template", _template).Required("SpeedSource", _speedSource).Required("VisibleRect", _visibleRect);
}

Vec2 AProceduralScenery::VisibleSize() const {
    return _visibleRect->Size();
}

void AProceduralScenery::Update() {
    const float distance = Time::Delta() * _speedSource->Value();
    for (const Ref<ProceduralStripSection>& piece : _active) piece->MoveRightBy(distance);

    while (!_active.empty() && _active.front()->LeftEdgePosition() > VisibleSize().x) {
        _pooled.push_back(_active.front());
        _active.pop_front();
    }
    // Ends when the newest piece lies wholly beyond the left edge, so Place has to keep moving
    // left. For a width of 100 and strips of 40 without gaps, the right edges are 100, 60, 20 and
    // -20.
    while (_active.empty() || _active.back()->RightEdgePosition() > 0) {
        const Ref<ProceduralStripSection> piece = TakePiece();
        Place(*piece, _active.empty() ? nullptr : _active.back());
        _active.push_back(piece);
    }
}

Ref<ProceduralStripSection> AProceduralScenery::TakePiece() {
    if (_pooled.empty()) return Instantiate(_template->Object(), Object())->GetComponent<ProceduralStripSection>();
    const Ref<ProceduralStripSection> piece = _pooled.front();
    _pooled.pop_front();
    return piece;
}

void ProceduralStripController::Describe(Fields& f) {
    AProceduralScenery::Describe(f);
    f.Required("Skin", _skin);
}

void ProceduralStripController::Place(ProceduralStripSection& piece, const Ref<ProceduralStripSection>& latest) {
    // Placement goes leftwards, so the new right edge has to match the previous piece's left edge.
    // If no section does, a random one is taken.
    const auto fitting = _skin->GetSectionsByRightCompatibilityGroup(_nextCompatibilityGroup);
    const ProceduralSectionTexture& section =
        fitting.empty() ? _skin->GetRandomSection() : Random::Shared().Pick(fitting);
    _nextCompatibilityGroup = section.LeftEdgeCompatibilityGroup;

    piece.SetTexture(section.Texture);
    // Only a section whose right edge is in group 0 stands apart from the one before; the others
    // join it directly.
    const float gap = section.RightEdgeCompatibilityGroup == 0 ? _skin->GapSize.RandomValue() : 0;
    piece.SetRightEdgePosition(latest ? latest->LeftEdgePosition() - gap : VisibleSize().x);
}

void ProceduralScatterController::Describe(Fields& f) {
    AProceduralScenery::Describe(f);
    f.Required("Skin", _skin);
}

void ProceduralScatterController::Place(ProceduralStripSection& piece, const Ref<ProceduralStripSection>& latest) {
    piece.Object().SetAsLastSibling();
    piece.SetTexture(_skin->GetRandomSprite());
    piece.ResetState();

    Random& random = Random::Shared();
    const bool inCluster = random.Value() <= _skin->ClusterChance;
    const float gap = (inCluster ? _skin->GapSizeInsideCluster : _skin->GapSizeBetweenClusters).RandomValue();
    const Vec2 visible = VisibleSize();
    if (inCluster) {
        // A cluster trails downwards, and bounces off the bottom.
        const float direction = random.Value() > _lastItemHeight ? 1 : -1;
        // The gap is also the step in height: from 30 with gaps of 20 the heights are 10 and then
        // 0, and from 0 nearly every draw leads up.
        _lastItemHeight = Clamp(_lastItemHeight + gap * direction, 0, visible.y);
    } else {
        _lastItemHeight = random.Range(0.0f, visible.y);
    }

    // Measured between right edges, unlike in the strip, so pieces overlap where the gap is
    // smaller than the width.
    piece.SetRightEdgePosition(latest ? latest->RightEdgePosition() - gap : visible.x);
    Transform& rect = piece.GetTransform();
    // Converts a height above the bottom into one from the anchors: with both at 0.5 and 200
    // visible, 150 becomes 50.
    const float anchorHeight = (rect.AnchorMin().y + rect.AnchorMax().y) / 2 * visible.y;
    rect.SetAnchoredPosition({piece.RightEdgePosition(), _lastItemHeight - anchorHeight});
}

}  // namespace game
