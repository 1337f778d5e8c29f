/*
 * Enlists enabled renderers with the render system and settles whether a camera draws one itself
 * or leaves it to a renderer above it.
 */
#include "engine/render/renderer.h"

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Renderer::Describe(Fields& f) {
    f("SortingLayer", SortingLayer)("SortingOrder", SortingOrder);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.SeesLayer(Object().Layer()) && !IsDrawnByAncestor();
}

bool Renderer::IsDrawnByAncestor() const {
    // The hierarchy is walked again only when this number has moved; the first call finds no
    // number kept and walks too.
    if (_hierarchyVersion == Object().ChangedOnPath()) return _isDrawnByAncestor;
    _hierarchyVersion = Object().ChangedOnPath();
    _isDrawnByAncestor = false;
    // The walk starts at the object itself, so a component beside this one counts too. This one is
    // skipped, or a canvas would hide itself from cameras.
    for (Ref<SceneObject> above = Object(); above && !_isDrawnByAncestor; above = above->Parent()) {
        for (const auto& component : above->ComponentList()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (renderer && renderer != this && renderer->DrawsDescendants()) _isDrawnByAncestor = true;
        }
    }
    return _isDrawnByAncestor;
}

void Renderer::OnEnable() {
    Engine::Use<RenderSystem>().Renderers.emplace_back(this);
}

void Renderer::OnDisable() {
    std::erase(Engine::Use<RenderSystem>().Renderers, this);
}

}  // namespace engine
