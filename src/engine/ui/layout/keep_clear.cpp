/*
 * Works out how far an object must shrink and move down to lie clear of the shown obstacles, and
 * eases it there. Obstacles and keepers enter one shared system when enabled and leave it when
 * disabled. In LateUpdate a keeper gathers the obstacles' boxes in its parent's space, lets
 * FindRoom search for the answer and applies a share of what is left to go. Followers and the
 * filler graphic read the keepers' present state from the same system. Position and scale are set
 * relative to those taken in OnEnable, which OnDisable restores.
 */
#include "engine/ui/layout/keep_clear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// The obstacles that are enabled, in the order enabled.
class ObstacleSystem : public System {
public:
    static ObstacleSystem& Current() { return Engine::Use<ObstacleSystem>(); }
    std::vector<Ref<Obstacle>> Obstacles;
    // The order matters here too: followers go by the first one.
    std::vector<Ref<KeepClear>> Keepers;
};

bool IsShown(const SceneObject& object) {
    constexpr float FaintestShown = 0.01f;
    if (!object.IsActiveInHierarchy()) return false;
    float opacity = 1;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (const auto group = at->GetComponent<CanvasGroup>(); group && group->IsEnabled()) opacity *= group->Alpha;
    }
    return opacity >= FaintestShown;
}

// The box round a transform's rectangle in the space of another.
Rect BoundsIn(const Transform& space, const Transform& transform) {
    const Rect& rect = transform.LocalRect();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    // All four corners are needed: if one space is turned against the other, any of them may be
    // the outermost.
    for (const Vec2& corner : {rect.Min(), rect.Max(), Vec2(rect.X, rect.Max().y), Vec2(rect.Max().x, rect.Y)}) {
        const Vec2 at(space.InverseTransformPoint(transform.TransformPoint(Vec3(corner, 0))));
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    return Rect::FromMinMax(min, max);
}

// Whether two ranges share more than an edge.
bool Overlap(float min1, float max1, float min2, float max2) {
    // Strict comparisons, so 0 to 10 and 10 to 20 do not overlap, and an area may touch an
    // obstacle's grown box.
    return min1 < max2 && min2 < max1;
}

// The shortest move down, if any, at which the area meets no obstacle and stays above the floor.
std::optional<float> ShortestMoveDown(const Rect& area, std::span<const Rect> obstacles, float floor) {
    // Each obstacle in the area's columns rules out the open range of moves that put the two side by side.
    std::vector<std::pair<float, float>> ruledOut;
    for (const Rect& obstacle : obstacles) {
        if (!Overlap(area.X, area.Max().x, obstacle.X, obstacle.Max().x)) continue;
        // An area from 0 to 10 and an obstacle from 5 to 8 rule out the moves between -8 and 5:
        // after a move of 5, the area's top touches the obstacle's bottom.
        ruledOut.emplace_back(area.Y - obstacle.Max().y, area.Max().y - obstacle.Y);
    }
    // The shortest clear move is either none at all or one that just gets past an obstacle, so
    // only 0 and the upper ends need a try.
    std::vector<float> moves{0};
    for (const auto& [from, to] : ruledOut) moves.push_back(to);
    std::ranges::sort(moves);
    // An area whose bottom is at 30 may move 20 down to a floor at 10. The limit is at least 0, so
    // that staying put is tried in any case.
    const float longest = std::max(area.Y - floor, 0.0f);
    for (const float move : moves) {
        if (move < 0 || move > longest) continue;
        // With ranges of -8 to 5 and 3 to 12, both 0 and 5 fall inside one of them, and 12 is the
        // first move that passes.
        const auto inside = [move](const auto& range) { return range.first < move && move < range.second; };
        if (std::ranges::none_of(ruledOut, inside)) return move;
    }
    return std::nullopt;
}

}  // namespace

// Goes from full size downwards and takes the first scale that has a clear move, so a move of any
// allowed length is preferred to shrinking. With a minScale of 0.6 it tries 100 down to 60
// hundredths.
Room FindRoom(Vec2 origin, const Rect& area, std::span<const Rect> obstacles, float floor, float minScale) {
    constexpr int Steps = 100;
    // A hair off, so that a scale such as 0.6 counts as its own hundredth.
    const int fewest = static_cast<int>(std::ceil(minScale * Steps - 0.001f));
    for (int step = Steps; step >= fewest; --step) {
        const float scale = static_cast<float>(step) / Steps;
        // With the origin at y 100, an area from -50 to 50 covers 60 to 140 at scale 0.8.
        const Rect scaled = Rect::FromMinMax(origin + area.Min() * scale, origin + area.Max() * scale);
        if (const auto down = ShortestMoveDown(scaled, obstacles, floor)) return {scale, *down};
    }
    // Nothing fits even at the least scale: take that scale and stay at the laid out height.
    return {static_cast<float>(fewest) / Steps, 0};
}

REGISTER_TYPE(Obstacle);
REGISTER_TYPE(KeepClear);
REGISTER_TYPE(ShowWhileRoomIsMade);
REGISTER_TYPE(FollowsKeptClear);

void Obstacle::Describe(Fields& f) {
    f("Children", Children);
}

void Obstacle::OnEnable() {
    ObstacleSystem::Current().Obstacles.emplace_back(this);
}

void Obstacle::OnDisable() {
    std::erase(ObstacleSystem::Current().Obstacles, this);
}

// Adds to the list without clearing it, so that one list can gather several obstacles. With
// Children, the object's own rectangle is left out and only direct children count.
void Obstacle::CollectShown(const Transform& space, std::vector<Rect>& rects) const {
    if (!IsShown(Object())) return;
    if (!Children) {
        rects.push_back(BoundsIn(space, GetTransform()));
        return;
    }
    for (const auto& child : Object().ChildList()) {
        if (IsShown(*child)) rects.push_back(BoundsIn(space, child->GetTransform()));
    }
}

void KeepClear::Describe(Fields& f) {
    f("Inset", Inset)("Margin", Margin)("MinScale", MinScale)("Speed", Speed);
}

// What the transform holds now becomes the base for Apply. A position or scale set from elsewhere
// while this is enabled is overwritten by the next Apply.
void KeepClear::OnEnable() {
    _basePosition = GetTransform().AnchoredPosition();
    _baseScale = GetTransform().LocalScale();
    _scale = 1;
    _down = 0;
    ObstacleSystem::Current().Keepers.emplace_back(this);
}

void KeepClear::OnDisable() {
    std::erase(ObstacleSystem::Current().Keepers, this);
    Apply(1, 0);
}

bool KeepClear::AnyHasMadeRoom() {
    return std::ranges::any_of(ObstacleSystem::Current().Keepers,
                               [](const Ref<KeepClear>& keeper) { return keeper->_scale != 1 || keeper->_down != 0; });
}

Rect KeepClear::Area() const {
    return Inset.Shrink(GetTransform().LocalRect());
}

const std::vector<Ref<KeepClear>>& KeepClear::All() {
    return ObstacleSystem::Current().Keepers;
}

void FollowsKeptClear::OnEnable() {
    _basePosition = GetTransform().AnchoredPosition();
    _baseScale = GetTransform().LocalScale();
    _scale = 1;
    _offset = Vec2(0);
}

void FollowsKeptClear::OnDisable() {
    Apply(1, Vec2(0));
}

void FollowsKeptClear::LateUpdate() {
    const auto& keepers = KeepClear::All();
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<SceneObject> keeperParent = keepers.empty() ? nullptr : keepers.front()->Object().Parent();
    if (!parent || !keeperParent) {
        // Goes back to the base once and then leaves the transform alone.
        if (_scale != 1 || _offset != Vec2(0)) Apply(1, Vec2(0));
        return;
    }
    const KeepClear& keeper = *keepers.front();
    const Transform& space = parent->GetTransform();
    // Both origins as they were laid out, in world space.
    const Vec3 down = keeperParent->GetTransform().TransformVector(Vec3(0, -keeper.Down(), 0));
    // Taking off the shifts already applied, here and for the object's own point below, keeps the
    // offset from building up frame after frame.
    const Vec3 origin = keeper.GetTransform().TransformPoint(Vec3(0)) - down;
    const Vec3 own = GetTransform().TransformPoint(Vec3(0)) - space.TransformVector(Vec3(_offset, 0));
    // With the keeper's origin at x 100 and this object at x 300, a scale of 0.8 brings it to x
    // 260; the keeper's move down is then added.
    const Vec3 wanted = origin + (own - origin) * keeper.Scale() + down;
    const Vec2 offset(space.InverseTransformVector(wanted - own));
    constexpr float Near = 0.01f;
    // Converting to world space and back leaves rounding errors, which must not count as a move.
    // The scale is copied from the keeper unchanged, so it can be compared exactly.
    const bool moved = glm::any(glm::greaterThan(glm::abs(offset - _offset), Vec2(Near)));
    if (keeper.Scale() != _scale || moved) Apply(keeper.Scale(), offset);
}

void FollowsKeptClear::Apply(float scale, Vec2 offset) {
    _scale = scale;
    _offset = offset;
    GetTransform().SetLocalScale(_baseScale * scale);
    GetTransform().SetAnchoredPosition(_basePosition + offset);
}

void ShowWhileRoomIsMade::LateUpdate() {
    const Ref<Graphic> graphic = Object().GetComponent<Graphic>();
    if (!graphic) return;
    if (const bool shown = KeepClear::AnyHasMadeRoom(); graphic->IsEnabled() != shown) graphic->SetEnabled(shown);
}

Room KeepClear::Wanted() const {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return {};
    const Transform& space = parent->GetTransform();
    std::vector<Rect>& obstacles = _obstacles;
    obstacles.clear();
    for (const Ref<Obstacle>& obstacle : ObstacleSystem::Current().Obstacles) {
        // An obstacle inside the keeper's own object moves along with it and could not be got
        // clear of.
        if (!obstacle->Object().IsWithin(Object())) obstacle->CollectShown(space, obstacles);
    }
    // Once the boxes have grown by the margin, an area that just touches one is Margin away from
    // the real obstacle.
    for (Rect& obstacle : obstacles) obstacle = Insets{Margin, Margin, Margin, Margin}.Grow(obstacle);

    // Where the object would be as it was laid out.
    const Transform& own = GetTransform();
    // The present move is added back, or the answer would depend on the one before. Scaling leaves
    // the origin where it is, so it needs no such correction.
    const Vec2 origin = Vec2(space.InverseTransformPoint(own.TransformPoint(Vec3(0)))) + Vec2(0, _down);
    const Rect now = Area();
    const Vec2 unit(_baseScale);
    // Uses the base scale and not the present one, so that scale 1 in the answer means the size as
    // laid out.
    const Rect area = Rect::FromMinMax(now.Min() * unit, now.Max() * unit);
    const float floor = space.LocalRect().Y;
    // Nearly always all is as it was in the frame before, and so is the answer.
    if (_answered && origin == _answered->Origin && area == _answered->Area && floor == _answered->Floor &&
        MinScale == _answered->MinScale && obstacles == _answered->Obstacles)
        return _answered->Found;
    // Inset and Margin need no place in the key, as the area and the grown obstacles already
    // contain them. The obstacles are copied because the working list is refilled at the next
    // call.
    _answered = Answer{origin, area, floor, MinScale, obstacles, FindRoom(origin, area, obstacles, floor, MinScale)};
    return _answered->Found;
}

void KeepClear::LateUpdate() {
    // Within this of where it wants to be, it stays put: a button that pulses must not set the field trembling.
    constexpr float NearScale = 0.005f;
    constexpr float NearDown = 1;
    const Room wanted = Wanted();
    const bool scaleIsNear = std::abs(wanted.Scale - _scale) < NearScale;
    const bool downIsNear = std::abs(wanted.Down - _down) < NearDown;
    if (scaleIsNear && downIsNear) return;

    // At Speed 12 and 60 frames a second the share is 0.2, so a move of 50 goes to 10, then 18.
    // The cap of 1 prevents overshooting after a long frame.
    const float share = Speed <= 0 ? 1 : std::min(Time::UnscaledDelta() * Speed, 1.0f);
    float scale = Lerp(_scale, wanted.Scale, share);
    float down = Lerp(_down, wanted.Down, share);
    // Easing alone only creeps closer. Landing exactly on the target lets AnyHasMadeRoom compare
    // with 1 and 0.
    if (std::abs(wanted.Scale - scale) < NearScale) scale = wanted.Scale;
    if (std::abs(wanted.Down - down) < NearDown) down = wanted.Down;
    Apply(scale, down);
}

void KeepClear::Apply(float scale, float down) {
    _scale = scale;
    _down = down;
    GetTransform().SetLocalScale(_baseScale * scale);
    // The parent's y points up, so a move down is subtracted.
    GetTransform().SetAnchoredPosition(_basePosition - Vec2(0, down));
}

}  // namespace engine
