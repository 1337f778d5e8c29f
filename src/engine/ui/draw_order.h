#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_modifier.h"

namespace engine {

class DrawList;
class Graphic;

// The active part of a tree of objects as a flat list of things to draw, so that a frame need not walk the hierarchy.
// It is rebuilt on the first use after its part of the hierarchy, or an object above it, has changed, which is why it
// may hold plain pointers.
class DrawOrder {
public:
    // Covers the object of `owner`, which must outlive it, and all below that is not sorted by itself.
    explicit DrawOrder(const Component& owner) : _owner(owner) {}

    void Draw(DrawList& list);
    // The enabled graphics, from back to front.
    std::vector<Graphic*> Graphics();
    // The same, one at a time and without making a list: a raycast walks them for each touch.
    void ForEachGraphic(const std::function<void(Graphic&)>& visit);
    // For a change that the hierarchy knows nothing of.
    void Invalidate() { _builtFor.reset(); }

private:
    enum class Role : std::uint8_t { None, Graphic, Renderer, Modifier, Canvas };

    struct Step {
        Component* Source;
        // A modifier or canvas governs the steps from here up to, but not including, End.
        const ICanvasModifier* Modifier;
        std::uint32_t End;
        Role Is;
    };

    static Role RoleOf(const Component& component);
    void Refresh();
    void AddInheritedGroups();
    void AddTree(const SceneObject& object);
    void CloseScopes(std::size_t first, std::size_t end);
    void DrawSteps(DrawList& list, std::size_t first, std::size_t end, const CanvasState& state) const;

    const Component& _owner;
    std::vector<Step> _steps;
    std::optional<std::uint64_t> _builtFor;
};

}  // namespace engine
