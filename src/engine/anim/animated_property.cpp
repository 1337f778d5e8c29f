/*
 * Binds a written path to one thing that can be animated, and reads or writes it as four channels.
 * The constructor does the search once and settles on a described field, a component's enabled
 * switch or, with neither set, the object's activity. Get and Set choose among the three by those
 * members. A field whose type has no channels is written through Assign instead.
 */
#include "engine/anim/animated_property.h"

#include <fmt/core.h>

#include "engine/core/fields.h"
#include "engine/scene/content_reader.h"

namespace engine {

// A mask of 0b0101 takes x and z from `from` and keeps y and w.
Vec4 ReplaceChannels(Vec4 onto, Vec4 from, ChannelMask mask) {
    for (int channel = 0; channel < 4; ++channel) {
        if (mask & (1u << channel)) onto[channel] = from[channel];
    }
    return onto;
}

// The first colon splits: "Panel/Icon:Image.Color" gives the object "Panel/Icon" and the member
// "Image.Color". Member is a view into `text`, which must outlive the result.
MemberPath MemberPath::Resolve(SceneObject& root, std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {root, text};
    const Ref<SceneObject> object = root.Find(text.substr(0, colon));
    if (!object)
        throw CheckError(fmt::format("there is no object '{}' below '{}'", text.substr(0, colon), root.Name()));
    return {object, text.substr(colon + 1)};
}

AnimatedProperty::AnimatedProperty(const MemberPath& path)
    : _object(path.Object), _component(path.Object->GetTransform()) {
    if (path.Member == "active") return;
    // The transform's own keys win; only a name that it lacks is looked up as Component.Field.
    _field = Fields::Of(*_component).Find(path.Member);
    if (!_field) FindInComponent(path.Member);
}

void AnimatedProperty::FindInComponent(std::string_view member) {
    // A type's name may have a dot of its own.
    for (std::size_t dot = member.find('.'); dot != std::string_view::npos; dot = member.find('.', dot + 1)) {
        _component = _object->GetComponent(member.substr(0, dot));
        if (!_component) continue;
        const std::string_view name = member.substr(dot + 1);
        _isEnabledFlag = name == "enabled";
        _field = Fields::Of(*_component).Find(name);
        if (_field || _isEnabledFlag) return;
        throw CheckError(fmt::format("{} has no field '{}'", member.substr(0, dot), name));
    }
    throw CheckError(
        fmt::format("'{}' has no '{}'; name active, a key such as scale, or Component.Field", _object->Name(), member));
}

Vec4 AnimatedProperty::Get() const {
    if (!Exists() || !HasChannels()) return {};
    if (_field) return _field->Type->GetChannels(_field->Address);
    return Codec<bool>::ToChannels(_isEnabledFlag ? _component->IsEnabled() : _object->IsActiveSelf());
}

void AnimatedProperty::Set(Vec4 channels, ChannelMask mask) {
    if (!Exists() || !HasChannels()) return;
    const Vec4 before = Get();
    const Vec4 after = ReplaceChannels(before, channels, mask);
    if (_field) {
        _field->Type->SetChannels(_field->Address, after);
        // Reads the field back, so that writing the value it already holds does not notify the
        // component on each step.
        if (Get() != before) _component->OnFieldsChanged();
    } else if (_isEnabledFlag) {
        _component->SetEnabled(Codec<bool>::FromChannels(after));
    } else {
        _object->SetActive(Codec<bool>::FromChannels(after));
    }
}

// The field holds the decoded value for a moment and gets its old channels back, without
// OnFieldsChanged. The property must have channels.
Vec4 AnimatedProperty::Decode(const Value& value) const {
    if (IsSwitch()) return Codec<bool>::ToChannels(value.AsBool());
    // Only the field knows how its type is written, so the value passes through it.
    const Vec4 before = Get();
    ContentReader reader;
    _field->Type->Read(_field->Address, value, reader);
    const Vec4 decoded = Get();
    _field->Type->SetChannels(_field->Address, before);
    return decoded;
}

// Needs a field. HasChannels is false only when there is one, so callers that test it first are
// covered.
void AnimatedProperty::Assign(const Value& value) {
    if (!Exists()) return;
    ContentReader reader(_object.Get());
    _field->Type->Read(_field->Address, value, reader);
    _component->OnFieldsChanged();
}

}  // namespace engine
