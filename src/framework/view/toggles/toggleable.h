#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace framework {

// Something that is on or off.
class IToggleable {
public:
    virtual ~IToggleable() = default;

    virtual bool State() const = 0;
    virtual void SetState(bool on) = 0;
};

// Base of the components that show an on/off state: from their first frame, and then at each change.
class AToggleable : public Component, public IToggleable {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    bool State() const override { return _state; }
    void SetState(bool on) override;

protected:
    void Start() override { UpdateState(); }
    virtual void UpdateState() = 0;

private:
    bool _state = false;
};

// Enables a component while on.
class ToggleComponent : public AToggleable {
public:
    void Describe(Fields& f) override;

    Ref<Component> TargetComponent;

protected:
    void UpdateState() override;
};

// Activates one object while on, and another while off.
class ToggleSceneObject : public AToggleable {
public:
    void Describe(Fields& f) override;

    Ref<SceneObject> OnSceneObject;
    Ref<SceneObject> OffSceneObject;

protected:
    void UpdateState() override;
};

// Shows, hides, swaps or recolours the image on its object.
class ToggleImage : public AToggleable {
public:
    void Describe(Fields& f) override;

    bool VisibleOnState = true;
    bool VisibleOffState = true;
    bool ChangeSprite = false;
    std::shared_ptr<Sprite> OnSprite;
    std::shared_ptr<Sprite> OffSprite;
    bool ChangeColor = false;
    Color OnStateColor = Color::White();
    Color OffStateColor{0.5f, 0.5f, 0.5f, 1};

protected:
    void UpdateState() override;

private:
    Ref<Image> _image;
};

// Passes its state on to other toggles.
class ToggleItems : public AToggleable {
public:
    void Describe(Fields& f) override;

    virtual void SetToggleableAt(int index, bool on);

    std::vector<Ref<AToggleable>> Items;

protected:
    void UpdateState() override;
};

// Switches a range of its items on and the rest off, as for a row of stars. Its own state only says when to do so.
class ToggleItemsGroup : public ToggleItems {
public:
    void Describe(Fields& f) override;

    // The new range shows at the next change of state, which may be this one.
    virtual void Setup(bool on, int startIndex, int count);

    int StartIndex = 0;
    int Count = -1;  // Negative: to the end of the list.

protected:
    void UpdateState() override;
};

}  // namespace framework
