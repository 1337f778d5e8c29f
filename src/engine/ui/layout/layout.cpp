#include "engine/ui/layout/layout.h"

#include <limits>

#include "engine/scene/engine.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

// The value that the components of one object agree on.
class Vote {
public:
    void Cast(std::optional<float> value, int priority) {
        if (value && std::pair(priority, *value) > _best) _best = {priority, *value};
    }
    float Result() const { return _best.second; }

private:
    std::pair<int, float> _best{std::numeric_limits<int>::min(), 0};
};

template <class Controller, class Visit>
bool ForEachEnabled(const SceneObject& object, Visit visit) {
    bool any = false;
    for (const auto& component : object.ComponentList()) {
        auto* controller = component->IsEnabled() ? dynamic_cast<Controller*>(component.get()) : nullptr;
        if (!controller) continue;
        any = true;
        visit(*controller);
    }
    return any;
}

}  // namespace

// Finds the enabled controllers that are out of date, and lays out the trees that they belong to.
class LayoutSystem : public System {
public:
    static LayoutSystem& Current() { return Engine::Use<LayoutSystem>(); }

    void Run(FramePhase phase) override {
        if (phase == FramePhase::Layout) Update();
    }

    void Update() {
        // One tree may resize another. The limit ends the frame even if two of them never agree.
        constexpr int MostPasses = 8;
        for (int pass = 0; pass < MostPasses && RebuildOutdated(); ++pass) {
        }
    }

    static void Rebuild(SceneObject& root) {
        std::vector<Ref<LayoutController>> tree;
        Collect(root, tree);
        for (const Axis axis : {Horizontal, Vertical}) {
            for (auto controller = tree.rbegin(); controller != tree.rend(); ++controller) (*controller)->FitSelf(axis);
            for (const auto& controller : tree) controller->ArrangeChildren(axis);
        }
        for (const auto& controller : tree) controller->OnLaidOut();
    }

    std::vector<Ref<LayoutController>> Controllers;

private:
    bool RebuildOutdated() {
        bool any = false;
        // By index: whatever hears of a new size may enable a controller.
        for (std::size_t i = 0; i < Controllers.size(); ++i) {
            if (!Controllers[i]->IsOutdated()) continue;
            any = true;
            Rebuild(RootOf(Controllers[i]->Object()));
        }
        return any;
    }

    // What an object asks for matters to the group that holds it, and so on upwards.
    static SceneObject& RootOf(SceneObject& object) {
        const Ref<SceneObject> parent = object.Parent();
        const bool isInGroup = parent && ForEachEnabled<LayoutGroup>(*parent, [](LayoutGroup&) {});
        return isInGroup ? RootOf(*parent) : object;
    }

    // Parents come before their children.
    static void Collect(const SceneObject& object, std::vector<Ref<LayoutController>>& tree) {
        ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) { tree.emplace_back(controller); });
        for (const auto& child : object.ChildList()) {
            if (child->IsActiveSelf()) Collect(*child, tree);
        }
    }
};

void Layout::MarkDirty(const SceneObject& object) {
    ForEachEnabled<LayoutController>(object, [](LayoutController& controller) { controller.SetDirty(); });
    if (const Ref<SceneObject> parent = object.Parent()) {
        ForEachEnabled<LayoutGroup>(*parent, [](LayoutGroup& group) { group.SetDirty(); });
    }
}

void Layout::Rebuild(SceneObject& object) {
    // The group above, if there is one, has yet to take the result into account.
    MarkDirty(object);
    LayoutSystem::Rebuild(object);
}

void Layout::Update() {
    LayoutSystem::Current().Update();
}

LayoutSize Layout::Measure(const SceneObject& object, Axis axis) {
    Vote min;
    Vote preferred;
    Vote flexible;
    ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) {
        const LayoutRequest request = element.Measure(axis);
        min.Cast(request.Min, element.LayoutPriority());
        preferred.Cast(request.Preferred, element.LayoutPriority());
        flexible.Cast(request.Flexible, element.LayoutPriority());
    });
    return {min.Result(), std::max(min.Result(), preferred.Result()), flexible.Result()};
}

bool LayoutController::IsOutdated() const {
    return _dirty || _laidOutSize != GetTransform().Size();
}

void LayoutController::OnLaidOut() {
    _dirty = false;
    _laidOutSize = GetTransform().Size();
}

void LayoutController::OnEnable() {
    LayoutSystem::Current().Controllers.emplace_back(this);
    SetDirty();
}

void LayoutController::OnDisable() {
    std::erase(LayoutSystem::Current().Controllers, this);
    Layout::MarkDirty(Object());
}

}  // namespace engine
