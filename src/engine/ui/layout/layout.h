#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Also the index of that axis in a vector.
enum Axis { Horizontal = 0, Vertical = 1 };
BOOST_DESCRIBE_ENUM(Axis, Horizontal, Vertical)

// What a component asks for along one axis; it leaves empty what it has no opinion on.
struct LayoutRequest {
    std::optional<float> Min = {};
    std::optional<float> Preferred = {};
    // The object's share of the room that is left once all have their preferred sizes.
    std::optional<float> Flexible = {};
};

// A component that tells layout how big its object wants to be. It calls Layout::MarkDirty when the answer changes.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Widths are settled before heights are asked for, so a height may depend on the object's present width.
    virtual LayoutRequest Measure(Axis axis) = 0;
    // Where several components of an object have an opinion, the highest priority wins, and then the largest value.
    virtual int LayoutPriority() const { return 0; }
};

// What all components of an object ask for together.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};

// Layout happens by itself at the end of each frame, wherever something has changed.
class Layout {
public:
    // What the object's components ask for has changed.
    static void MarkDirty(const SceneObject& object);
    // Lays out the object and the groups and fitters below it now, for code that needs the result in this frame.
    static void Rebuild(SceneObject& object);
    // Does now what the end of the frame would do.
    static void Update();
    static LayoutSize Measure(const SceneObject& object, Axis axis);
};

// Base of the components that size their own object or place its children.
class LayoutController : public Component {
public:
    void OnFieldsChanged() override { SetDirty(); }
    void SetDirty() { _dirty = true; }

protected:
    // Runs from the leaves up.
    virtual void FitSelf(Axis) {}
    // Runs afterwards, from the root down.
    virtual void ArrangeChildren(Axis) {}
    // Whether anything that the last layout went by is different now, and the moment to take note of it.
    virtual bool IsOutdated() const;
    virtual void OnLaidOut();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;

    bool _dirty = true;
    Vec2 _laidOutSize{0};
};

}  // namespace engine
