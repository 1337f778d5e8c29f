#pragma once

#include <optional>
#include <string_view>

#include "engine/core/field.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Some of the four numbers of a value, as bits from x (or red) upwards.
using ChannelMask = unsigned;
inline constexpr ChannelMask AllChannels = 0b1111;

// `onto`, with the channels of the mask taken from `from`.
Vec4 ReplaceChannels(Vec4 onto, Vec4 from, ChannelMask mask);

// What a clip names as "Panel/Icon:Image.Color" or "Panel:Hide": an object below `root`, and a member of it.
struct MemberPath {
    // Without a colon the object is the root. Throws a CheckError when there is no such object.
    static MemberPath Resolve(SceneObject& root, std::string_view text);

    Ref<SceneObject> Object;
    std::string_view Member;
};

// One thing that a clip can write: an object's activity, a component's switch, or a described field.
class AnimatedProperty {
public:
    // "active", a key of the transform, "Type.enabled" or "Type.Field". Throws a CheckError when it is none of them.
    explicit AnimatedProperty(const MemberPath& path);

    // Made of numbers. Anything else (a sprite, a text) can only be assigned.
    bool HasChannels() const { return !_field || _field->Type->GetChannels; }
    bool IsSwitch() const { return !_field || _field->As<bool>(); }
    bool IsActivityOf(const SceneObject& object) const { return !_field && !_isEnabledFlag && _object == &object; }

    Vec4 Get() const;
    void Set(Vec4 channels, ChannelMask mask);
    // The channels that a key's value stands for.
    Vec4 Decode(const Value& value) const;
    void Assign(const Value& value);

private:
    void FindInComponent(std::string_view member);
    bool Exists() const { return static_cast<bool>(_component); }

    Ref<SceneObject> _object;
    Ref<Component> _component;  // the transform, for the activity
    std::optional<Field> _field;
    bool _isEnabledFlag = false;
};

}  // namespace engine
