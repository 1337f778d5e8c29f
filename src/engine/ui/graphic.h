#pragma once

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/insets.h"

namespace engine {

class Canvas;
class DrawList;
class Material;
class Texture;

// Something that a canvas draws in the object's rectangle. Its mesh is kept until something marks it dirty.
class Graphic : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override { SetVerticesDirty(); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    void SetAlpha(float alpha) { SetColor(_color.WithA(alpha)); }
    // Multiplies the finished mesh. It belongs to the control that shows its state with it; all others set the colour.
    void SetTint(const Color& tint);

    // Never null: without one of its own, a graphic has the default material.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Whether the graphic catches touches. Unless told, it does so when its own object handles pointer events or it is
    // a control's target graphic, so that decoration and labels are never in the way.
    bool IsRaycastTarget() const;
    void SetRaycastTarget(bool catches) { _raycastTarget = catches; }
    // The area that catches touches, in the object's own space.
    Rect HitRect() const { return HitPadding.Grow(GetTransform().LocalRect()); }

    // The nearest canvas at or above this object.
    Ref<Canvas> GetCanvas() const;
    // Whether any of the rectangle shows: enabled, on screen, and neither faded out nor masked away.
    // What is drawn over it is not considered.
    bool IsVisible() const;

    void SetVerticesDirty() { _meshIsStale = true; }
    // In the object's own space, with effects applied; rebuilt here if it is dirty.
    const Mesh& GetMesh() {
        if (_meshIsStale) RebuildMesh();
        return _mesh;
    }
    void Draw(DrawList& list, const Mat4& toWorld);
    // What it is drawn from; null for plain white.
    virtual Texture* MainTexture() const { return nullptr; }

    Insets HitPadding;

protected:
    // Fills an empty mesh, in the object's own space and in the graphic's colour.
    virtual void PopulateMesh(Mesh& mesh) = 0;
    // Runs before each draw, in time to mark the mesh dirty.
    virtual void OnWillDraw(const DrawList&) {}
    // How many pixels of the list's target one unit of the object's own space covers.
    float PixelsPerUnit(const DrawList& list) const;

    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { SetVerticesDirty(); }

private:
    void RebuildMesh();

    Mesh _mesh;
    KeptMesh _kept;
    std::shared_ptr<Material> _material;
    bool _meshIsStale = true;
    std::optional<bool> _raycastTarget;
    Color _color;
    Color _tint;
};

// Rewrites the mesh of the graphic on its object each time that is rebuilt. Several run in the order of the components.
class MeshEffect : public Component {
public:
    void OnFieldsChanged() override { SetVerticesDirty(); }
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    // Call it when a setting has changed.
    void SetVerticesDirty();
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

// Draws nothing, but catches touches.
class HitArea : public Graphic {
public:
    HitArea() { SetRaycastTarget(true); }

private:
    void PopulateMesh(Mesh&) override {}
};

}  // namespace engine
