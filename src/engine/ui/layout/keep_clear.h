#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/insets.h"

namespace engine {

// Marks what a KeepClear must leave uncovered: the object's own rectangle while it is shown or, with Children, the
// rectangle of each child that is shown (a row of buttons, of which only some may be there).
class Obstacle : public Component {
public:
    void Describe(Fields& f) override;

    // The rectangles shown now, in the space of that transform.
    void CollectShown(const Transform& space, std::vector<Rect>& rects) const;

    bool Children = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// How much to shrink an area about an origin, and then how far to move it down, so that it lies clear of every
// obstacle and stays above the floor: the largest scale, in hundredths, down to MinScale, and for it the shortest move.
// The area is given at scale 1 and relative to the origin, y up; obstacles already hold their margin.
struct Room {
    float Scale = 1;
    float Down = 0;
    bool operator==(const Room&) const = default;
};
Room FindRoom(Vec2 origin, const Rect& area, std::span<const Rect> obstacles, float floor, float minScale);

// Moves its object down and then shrinks it, each as little as it must, so that its rectangle less Inset lies clear
// of every shown Obstacle and stays on its parent. On a screen that is short for its width, the field makes room so
// for the buttons round it; where there is room, it stays as it was laid out.
class KeepClear : public Component {
public:
    void Describe(Fields& f) override;

    // Where the object's own rectangle has nothing that needs to be kept clear, in its own units.
    Insets Inset;
    // The least gap to an obstacle, in the parent's units.
    float Margin = 4;
    // It shrinks no further, whatever is in its way.
    float MinScale = 0.6f;
    // How quickly it follows a change, as a share of what is left to go in a second; 0 goes at once.
    float Speed = 12;

    // What it would take now, in its parent's units.
    Room Wanted() const;
    // Whether any enabled one has its object moved or shrunk now.
    static bool AnyHasMadeRoom();
    // The enabled ones, in the order enabled; the list changes as they are enabled and disabled.
    static const std::vector<Ref<KeepClear>>& All();
    // The part of its rectangle that it keeps clear, in its own space, and how far it has shrunk.
    Rect Area() const;
    float Scale() const { return _scale; }
    // How far it has moved down, in its parent's units.
    float Down() const { return _down; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Apply(float scale, float down);

    // What Wanted was last asked and answered, so that it works the room out again only when that changes.
    struct Answer {
        Vec2 Origin{0};
        Rect Area;
        float Floor = 0;
        float MinScale = 0;
        std::vector<Rect> Obstacles;
        engine::Room Found;
    };

    Vec2 _basePosition{0};
    Vec3 _baseScale{1};
    float _scale = 1;
    float _down = 0;
    // Filled again in each frame, without allocating.
    mutable std::vector<Rect> _obstacles;
    mutable std::optional<Answer> _answered;
};

// Moves and scales its object with the first enabled KeepClear, about that one's origin, so that what was laid out
// round the field (the scenery beside a track) stays where it stood beside it. Its parent must be turned and scaled as
// the KeepClear's is.
class FollowsKeptClear : public Component {
public:
    void Describe(Fields&) override {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Apply(float scale, Vec2 offset);

    Vec2 _basePosition{0};
    Vec3 _baseScale{1};
    float _scale = 1;
    Vec2 _offset{0};
};

// Draws its object's graphic only while a KeepClear has made room: the filler of a gap that shows only then.
class ShowWhileRoomIsMade : public Component {
public:
    void Describe(Fields&) override {}

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace engine
