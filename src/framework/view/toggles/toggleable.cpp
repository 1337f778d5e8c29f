/*
 * Holds an on/off state and lets each kind of toggle turn it into an effect. SetState stores the
 * state and calls UpdateState, which Start also calls once so that the initial state shows. The
 * item toggles pass states on to other toggles through SetToggleableAt, so they can be nested.
 */
#include "framework/view/toggles/toggleable.h"

#include "engine/core/methods.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace framework {

REGISTER_TYPE(ToggleComponent);
REGISTER_TYPE(ToggleSceneObject);
REGISTER_TYPE(ToggleImage);
REGISTER_TYPE(ToggleItems);
REGISTER_TYPE(ToggleItemsGroup);

void AToggleable::Describe(Fields& f) {
    f("State", _state);
}

void AToggleable::DescribeMethods(Methods& m) {
    m("SetState", this, &AToggleable::SetState);
}

void AToggleable::SetState(bool on) {
    if (on == _state) return;
    // Stored first, because UpdateState reads the new value through State().
    _state = on;
    UpdateState();
}

void ToggleComponent::Describe(Fields& f) {
    AToggleable::Describe(f);
    f("TargetComponent", TargetComponent);
}

void ToggleComponent::UpdateState() {
    if (TargetComponent) TargetComponent->SetEnabled(State());
}

void ToggleSceneObject::Describe(Fields& f) {
    AToggleable::Describe(f);
    f("OnSceneObject", OnSceneObject)("OffSceneObject", OffSceneObject);
}

void ToggleSceneObject::UpdateState() {
    if (OnSceneObject) OnSceneObject->SetActive(State());
    if (OffSceneObject) OffSceneObject->SetActive(!State());
}

void ToggleImage::Describe(Fields& f) {
    AToggleable::Describe(f);
    f("VisibleOnState", VisibleOnState)("VisibleOffState", VisibleOffState);
    f("ChangeSprite", ChangeSprite)("OnSprite", OnSprite)("OffSprite", OffSprite);
    f("ChangeColor", ChangeColor)("OnStateColor", OnStateColor)("OffStateColor", OffStateColor);
}

void ToggleImage::UpdateState() {
    // Looked up on first use, since SetState may come before Start; a missing image is looked for
    // again next time.
    if (!_image) _image = GetComponent<Image>();
    if (!_image) return;

    const bool visible = State() ? VisibleOnState : VisibleOffState;
    _image->SetEnabled(visible);
    // A hidden image keeps its old sprite and colour until a state that shows it.
    if (!visible) return;
    if (ChangeSprite) _image->SetSprite(State() ? OnSprite : OffSprite);
    if (ChangeColor) _image->SetColor(State() ? OnStateColor : OffStateColor);
}

void ToggleItems::Describe(Fields& f) {
    AToggleable::Describe(f);
    f("Items", Items);
}

void ToggleItems::SetToggleableAt(int index, bool on) {
    // An index outside the list, negative ones included, throws std::out_of_range.
    Items.at(index)->SetState(on);
}

void ToggleItems::UpdateState() {
    for (int i = 0; i < std::ssize(Items); ++i) SetToggleableAt(i, State());
}

void ToggleItemsGroup::Describe(Fields& f) {
    ToggleItems::Describe(f);
    f("StartIndex", StartIndex)("Count", Count);
}

void ToggleItemsGroup::Setup(bool on, int startIndex, int count) {
    StartIndex = startIndex;
    Count = count;
    SetState(on);
}

void ToggleItemsGroup::UpdateState() {
    for (int i = 0; i < std::ssize(Items); ++i) {
        // With five items, StartIndex 1 and Count 2 switch on items 1 and 2; a Count of -1
        // switches on 1 to 4, and 0 none.
        SetToggleableAt(i, i >= StartIndex && (Count < 0 || i - StartIndex < Count));
    }
}

}  // namespace framework
