#pragma once

#include <deque>
#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class AReferencedFloat;
class ProceduralScatterSkin;
class ProceduralTextureStripSkin;

// One piece of scrolling scenery. Its positions count from its parent's left edge.
class ProceduralStripSection : public Component {
public:
    void Describe(Fields& f) override;

    float Width() const;
    float RightEdgePosition() const;
    float LeftEdgePosition() const { return RightEdgePosition() - Width(); }
    void SetRightEdgePosition(float position);
    void MoveRightBy(float delta);
    // The piece takes the sprite's size.
    void SetTexture(std::shared_ptr<Sprite> sprite);
    void ResetState() { SignalOnResetState.Dispatch(); }

    float SpeedMultiplier = 1;
    // The piece is about to come in as a new one.
    Signal<> SignalOnResetState;

private:
    void OnCreated() override;

    Ref<Image> _image;
};

// Scrolls pieces from left to right for ever: they come in beyond the left edge of a rectangle, and are used again once
// they have left it on the right.
class AProceduralScenery : public Component {
public:
    void Describe(Fields& f) override;

    // The oldest, which lies furthest right, comes first.
    const std::deque<Ref<ProceduralStripSection>>& ActivePieces() const { return _active; }

protected:
    // Dresses a piece, and puts it to the left of the latest one; that is empty for the first.
    virtual void Place(ProceduralStripSection& piece, const Ref<ProceduralStripSection>& latest) = 0;
    Vec2 VisibleSize() const;

private:
    void Update() override;
    Ref<ProceduralStripSection> TakePiece();

    Ref<ProceduralStripSection> _template;
    std::shared_ptr<AReferencedFloat> _speedSource;
    Ref<Transform> _visibleRect;

    std::deque<Ref<ProceduralStripSection>> _active;
    std::deque<Ref<ProceduralStripSection>> _pooled;
};

// A strip of ground sections, each chosen so that its edge fits the one before.
class ProceduralStripController : public AProceduralScenery {
public:
    void Describe(Fields& f) override;

private:
    void Place(ProceduralStripSection& piece, const Ref<ProceduralStripSection>& latest) override;

    std::shared_ptr<ProceduralTextureStripSkin> _skin;
    int _nextCompatibilityGroup = 0;
};

// Single things at random heights, alone or in clusters.
class ProceduralScatterController : public AProceduralScenery {
public:
    void Describe(Fields& f) override;

private:
    void Place(ProceduralStripSection& piece, const Ref<ProceduralStripSection>& latest) override;

    std::shared_ptr<ProceduralScatterSkin> _skin;
    // From the bottom of the rectangle.
    float _lastItemHeight = 0;
};

}  // namespace game
