#pragma once

#include <memory>

#include "engine/core/described.h"
#include "engine/core/math.h"
#include "engine/locale/term.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

// How one level of unit looks in one game mode.
class AUnitSkinDefinition : public Described {
public:
    void Describe(Fields& f) override;

    // The flat pictures for cells, lists and the track. The skin renders those that the content leaves out.
    const std::shared_ptr<Sprite>& SpriteFront() const { return _spriteFront; }
    void SetSpriteFront(std::shared_ptr<Sprite> sprite) { _spriteFront = std::move(sprite); }
    // Only vehicles that look different from above have a second picture.
    virtual const std::shared_ptr<Sprite>& SpriteTop() const { return _spriteFront; }
    virtual void SetSpriteTop(std::shared_ptr<Sprite> sprite) { _spriteFront = std::move(sprite); }

    virtual Color GetTurboTrailColor() const { return Color::White(); }

    int Number = 0;
    Term DisplayName;

private:
    std::shared_ptr<Sprite> _spriteFront;
};

// A unit that is put together from parts in the new-unit window.
template <class TPartType>
class AVehicleSkinDefinition : public AUnitSkinDefinition {
public:
    // Takes a single bit. Any and Undefined are always there.
    virtual bool HasPart(TPartType type) const = 0;
};

}  // namespace game
