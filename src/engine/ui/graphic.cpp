/*
 * Keeps a graphic's mesh from frame to frame and rebuilds it when it is next asked for after being
 * marked dirty. Setters and enabling just set the mark; Draw gives subclasses a last chance to set
 * it, then fetches the mesh and adds it to the list. A rebuild runs from the subclass's
 * PopulateMesh through the mesh effects to the tint. The queries for touches and visibility work
 * from the scene instead and leave the mesh alone.
 */
#include "engine/ui/graphic.h"

#include "engine/core/fields.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_geometry.h"

namespace engine {

REGISTER_TYPE(HitArea);

void Graphic::Describe(Fields& f) {
    f("Color", _color)("Material", _material)("RaycastTarget", _raycastTarget)("HitPadding", HitPadding);
}

void Graphic::SetColor(const Color& color) {
    // The exchange stores the new colour and yields the old one, so setting an equal colour costs
    // no rebuild.
    if (std::exchange(_color, color) != color) SetVerticesDirty();
}

void Graphic::SetTint(const Color& tint) {
    if (std::exchange(_tint, tint) != tint) SetVerticesDirty();
}

const std::shared_ptr<Material>& Graphic::GetMaterial() const {
    return _material ? _material : Material::Default();
}

bool Graphic::IsRaycastTarget() const {
    // An explicit setting wins either way: false keeps even an object with pointer handlers from
    // catching touches.
    if (_raycastTarget) return *_raycastTarget;
    if (EventSystem::HandlesPointers(Object())) return true;
    const Ref<Control> control = GetComponentInParent<Control>();
    return control && control->TargetGraphic() == this;
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::IsVisible() const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!IsActiveAndEnabled() || !canvas) return false;
    const SceneObject& sortedAs = canvas->SortingCanvas()->Object();
    float opacity = _color.A * _tint.A;
    Rect shown = ScreenBounds(GetTransform()).Intersection(Rect::FromMinMax({0, 0}, Screen::Size()));
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        if (const auto group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled())
            opacity *= group->Alpha;
        // Groups fade the graphic all the way up to the root, but canvases and masks above the
        // sorting canvas's object have no say. Opacities multiply: a colour alpha of 0.5 under two
        // groups of 0.1 gives 0.005, which is below the limit and counts as hidden.
        if (!object->IsWithin(sortedAs)) continue;
        if (const auto own = object->GetComponent<Canvas>(); own && !own->IsEnabled()) return false;
        if (const auto mask = object->GetComponent<RectMask>(); mask && mask->IsEnabled()) {
            shown = shown.Intersection(ScreenBounds(object->GetTransform(), mask->Opening()));
        }
    }
    constexpr float FaintestVisible = 0.01f;
    return opacity >= FaintestVisible && shown.Width > 0 && shown.Height > 0;
}

void Graphic::Draw(DrawList& list, const Mat4& toWorld) {
    // Must come before GetMesh, or a mesh marked dirty here would be drawn stale for this frame.
    OnWillDraw(list);
    const Mesh& mesh = GetMesh();
    list.Add(mesh, toWorld, MainTexture(), _material.get(), _kept);
}

float Graphic::PixelsPerUnit(const DrawList& list) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const float depth = (list.WorldToClip() * toWorld[3]).w;
    // The object's origin is level with the camera or behind it, where the division below would
    // give nonsense.
    if (depth <= 0) return 0;
    const Vec2 halfViewport = Vec2(list.Viewport().Width, list.Viewport().Height) * 0.5f;
    const auto pixelsAlong = [&](int axis) {
        // Clip space is two units wide, hence half the viewport. An axis that spans 0.01 in clip
        // space on a viewport 1000 pixels wide covers 0.01 * 500 = 5 pixels at depth 1, and 2.5 at
        // depth 2.
        return glm::length(Vec2(list.WorldToClip() * toWorld[axis]) * halfViewport);
    };
    return std::max(pixelsAlong(0), pixelsAlong(1)) / depth;
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    Layout::MarkDirty(Object());
}

void Graphic::OnDisable() {
    Layout::MarkDirty(Object());
}

void Graphic::RebuildMesh() {
    // Cleared before the mesh is filled, so a mark set during the rebuild survives and causes
    // another one at the next GetMesh.
    _meshIsStale = false;
    _kept.MeshChanged();
    _mesh.Clear();
    PopulateMesh(_mesh);
    for (const auto& component : Object().ComponentList()) {
        if (component.get() == this || !component->IsEnabled()) continue;
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get())) effect->ModifyMesh(_mesh);
    }
    // The tint comes after the effects, so that it also colours the vertices they add.
    if (_tint == Color::White()) return;
    for (Vertex& vertex : _mesh.Vertices) vertex.Color = vertex.Color.ToColor() * _tint;
}

void MeshEffect::SetVerticesDirty() {
    if (!IsAwake()) return;
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace engine
