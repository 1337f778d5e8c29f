#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

// Shows a part of a texture, such as a capture or a pattern that scrolls. Content gives it a sprite, whose whole
// texture it takes: use one that has a texture of its own.
class RawImage : public Graphic {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<Texture> GetTexture() const;
    void SetTexture(std::shared_ptr<Texture> texture);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv);
    // Gives the object one unit for each pixel shown.
    void SetNativeSize();

protected:
    void PopulateMesh(Mesh& mesh) override;
    Texture* MainTexture() const override { return GetTexture().get(); }

private:
    std::shared_ptr<Sprite> _source;
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
