#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

// A component that cameras draw. A camera takes the enabled ones by sorting layer, then by sorting order, then from
// far to near. One that lies inside a canvas is drawn by that canvas instead, at its place in the hierarchy.
class Renderer : public Component {
public:
    void Describe(Fields& f) override;

    virtual void Draw(DrawList& list) = 0;
    // By default: when the camera's culling mask has this object's layer, and no renderer above draws this one.
    virtual bool IsSeenBy(const Camera& camera) const;
    // True for a canvas, which calls Draw on the enabled renderers that it meets among its descendants.
    virtual bool DrawsDescendants() const { return false; }

    int SortingLayer = 0;
    int SortingOrder = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    // Once a frame, drawn or not, after everything else has moved. It must not enable or disable renderers.
    virtual void Simulate() {}
    bool IsDrawnByAncestor() const;

    mutable std::optional<std::uint64_t> _hierarchyVersion;
    mutable bool _isDrawnByAncestor = false;
};

}  // namespace engine
