#pragma once

#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Material;
class Sprite;

// A ribbon along the path that its object has just taken through the world. Switching it off forgets the path.
class TrailRenderer : public Renderer {
public:
    void Describe(Fields& f) override;
    void Draw(DrawList& list) override;

    void Clear();

    bool Emitting = true;  // while false, what has been laid down fades and nothing is added
    float Seconds = 0.5f;  // how long a point of the path lasts
    float Width = 20;      // this and the next in the object's own units
    float MinVertexDistance = 8;
    // These two run from 0 at the object to 1 at the oldest end.
    Curve WidthOverTrail = Curve::Constant(1);
    Gradient ColorGradient;
    std::shared_ptr<engine::Sprite> Sprite;  // stretched along the ribbon, its left edge at the object
    std::shared_ptr<engine::Material> Material;

private:
    struct Point {
        Vec3 Position;
        float Age;
        bool JoinsPrevious;
    };

    void OnDisable() override;
    void Simulate() override;
    void DropExpired();
    void Extend();
    float UnitLength() const;
    Vec2 DirectionAt(std::size_t index) const;

    std::vector<Point> _points;  // oldest first
    bool _wasEmitting = false;
    Mesh _mesh;
};

}  // namespace engine
