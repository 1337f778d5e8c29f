#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Material;
class Sprite;

// Shows a sprite with its pivot at the object's position, outside any layout.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& f) override;
    void Draw(DrawList& list) override;

    std::shared_ptr<engine::Sprite> Sprite;
    std::shared_ptr<engine::Material> Material;  // none: the default one
    engine::Color Color{1, 1, 1, 1};

private:
    Mesh _mesh;
    Mesh _made;  // this frame's, compared with the one before
    KeptMesh _kept;
};

}  // namespace engine
