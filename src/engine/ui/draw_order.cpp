#include "engine/ui/draw_order.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/core/guard.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_on_top.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void Apply(const CanvasState& state, DrawList& list) {
    std::optional<ClipArea> clip;
    if (state.Clip) clip = ClipArea{{state.Clip->Min(), state.ClipDepth}, {state.Clip->Max(), state.ClipDepth}};
    list.SetClip(clip);
    list.SetOpacity(state.Opacity);
}

void DrawGraphic(Graphic& graphic, const CanvasState& state, DrawList& list) {
    const Mat4& toWorld = graphic.GetTransform().LocalToWorld();
    if (!state.Displacement) return graphic.Draw(list, toWorld);
    graphic.Draw(list, *state.Displacement * toWorld);
}

// The passes in which an object's children are drawn: the graphics of the objects named to go underneath, then all
// the others, then those named to go on top. An object that names neither is drawn in one pass.
enum class Pass { Underneath, Rest, OnTop };

struct Passes {
    const DrawUnderneath* Underneath = nullptr;
    const DrawOnTop* OnTop = nullptr;

    bool Has(Pass pass) const {
        return pass == Pass::Rest || (pass == Pass::Underneath ? Underneath != nullptr : OnTop != nullptr);
    }
    Pass Of(std::string_view name) const {
        if (Underneath && Underneath->Names(name)) return Pass::Underneath;
        if (OnTop && OnTop->Names(name)) return Pass::OnTop;
        return Pass::Rest;
    }
};

std::optional<Passes> PassesOf(const SceneObject& object) {
    // A heap of one still has its parts drawn on top: they go over the rest of that one, as over the rest of many.
    if (object.ChildList().empty()) return std::nullopt;
    const Passes passes{object.GetComponent<DrawUnderneath>().Get(), object.GetComponent<DrawOnTop>().Get()};
    if (!passes.Underneath && !passes.OnTop) return std::nullopt;
    return passes;
}

}  // namespace

void DrawOrder::Draw(DrawList& list) {
    Refresh();
    DrawSteps(list, 0, _steps.size(), {});
}

std::vector<Graphic*> DrawOrder::Graphics() {
    std::vector<Graphic*> graphics;
    ForEachGraphic([&](Graphic& graphic) { graphics.push_back(&graphic); });
    return graphics;
}

void DrawOrder::ForEachGraphic(const std::function<void(Graphic&)>& visit) {
    Refresh();
    for (std::size_t i = 0; i < _steps.size();) {
        const Step& step = _steps[i];
        const bool enabled = step.Source->IsActiveAndEnabled();
        if (step.Is == Role::Graphic && enabled) visit(static_cast<Graphic&>(*step.Source));
        i = step.Is == Role::Canvas && !enabled ? step.End : i + 1;
    }
}

// Remembered by type: casts that fail are slow, and a busy scene changes its hierarchy in most frames.
DrawOrder::Role DrawOrder::RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> known;
    const auto [entry, isNew] = known.try_emplace(&typeid(component), Role::None);
    if (!isNew) return entry->second;
    if (dynamic_cast<const Graphic*>(&component)) return entry->second = Role::Graphic;
    if (dynamic_cast<const Canvas*>(&component)) return entry->second = Role::Canvas;
    if (dynamic_cast<const Renderer*>(&component)) return entry->second = Role::Renderer;
    if (dynamic_cast<const ICanvasModifier*>(&component)) return entry->second = Role::Modifier;
    return Role::None;
}

void DrawOrder::Refresh() {
    // What it holds depends on the owner's part of the hierarchy and on the groups above it, not on the rest.
    const SceneObject& owner = _owner.Object();
    const std::uint64_t version = std::max(owner.ChangedWithin(), owner.ChangedOnPath());
    if (_builtFor == version) return;
    _builtFor = version;
    _steps.clear();
    AddInheritedGroups();
    const std::size_t inherited = _steps.size();
    AddTree(_owner.Object());
    CloseScopes(0, inherited);
}

void DrawOrder::AddInheritedGroups() {
    for (Ref<SceneObject> above = _owner.Object().Parent(); above; above = above->Parent()) {
        if (CanvasGroup* group = above->GetComponent<CanvasGroup>().Get()) {
            _steps.push_back({group, group, 0, Role::Modifier});
        }
    }
}

void DrawOrder::AddTree(const SceneObject& object) {
    const std::size_t first = _steps.size();
    std::size_t scopesEnd = first;
    for (const auto& component : object.ComponentList()) {
        const Role role = component.get() == &_owner ? Role::None : RoleOf(*component);
        if (role == Role::Canvas && static_cast<Canvas&>(*component).OverridesSorting()) return _steps.resize(first);
        if (role == Role::Graphic || role == Role::Renderer) {
            _steps.push_back({component.get(), nullptr, 0, role});
        } else if (role != Role::None) {
            // Ahead of the object's own graphics, whatever the order of the components.
            const Step scope{component.get(), dynamic_cast<const ICanvasModifier*>(component.get()), 0, role};
            _steps.insert(_steps.begin() + static_cast<std::ptrdiff_t>(scopesEnd++), scope);
        }
    }
    const auto addChildren = [&] {
        for (const auto& child : object.ChildList()) {
            if (child->IsActiveSelf()) AddTree(*child);
        }
    };
    if (const std::optional<Passes> passes = PassesOf(object)) {
        // The children go in once for each pass, with all their fades and clips; each time, the other passes'
        // graphics are passed over.
        for (const Pass pass : {Pass::Underneath, Pass::Rest, Pass::OnTop}) {
            if (!passes->Has(pass)) continue;
            const std::size_t firstOfPass = _steps.size();
            addChildren();
            for (Step& step : std::span(_steps).subspan(firstOfPass)) {
                const bool draws = step.Is == Role::Graphic || step.Is == Role::Renderer;
                if (draws && passes->Of(step.Source->Object().Name()) != pass) step.Is = Role::None;
            }
        }
    } else {
        addChildren();
    }
    CloseScopes(first, scopesEnd);
}

void DrawOrder::CloseScopes(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) _steps[i].End = static_cast<std::uint32_t>(_steps.size());
}

void DrawOrder::DrawSteps(DrawList& list, std::size_t first, std::size_t end, const CanvasState& state) const {
    Apply(state, list);
    for (std::size_t i = first; i < end; ++i) {
        const Step& step = _steps[i];
        if (!step.Source->IsActiveAndEnabled()) {
            if (step.Is == Role::Canvas) i = step.End - 1;
        } else if (step.Is == Role::Graphic) {
            Guarded(*step.Source, [&] { DrawGraphic(static_cast<Graphic&>(*step.Source), state, list); });
        } else if (step.Is == Role::Renderer) {
            Guarded(*step.Source, [&] { static_cast<Renderer*>(step.Source)->Draw(list); });
        } else if (step.Is == Role::Modifier) {
            CanvasState inner = state;
            step.Modifier->Modify(inner);
            if (inner.Opacity > 0) DrawSteps(list, i + 1, step.End, inner);
            Apply(state, list);
            i = step.End - 1;
        }
    }
}

}  // namespace engine
