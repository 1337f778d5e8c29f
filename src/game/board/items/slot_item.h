#pragma once

#include <memory>

#include "engine/scene/pool.h"
#include "framework/view/views/parent_view_behaviour.h"
#include "game/model/records/slots_so.h"
#include "game/world/pools/slot_item_templates.h"

namespace engine {
class CanvasGroup;
class Sprite;
}  // namespace engine

namespace game {

class GameMode;

// Whatever can stand in a board cell: a unit or a box, bound to the cell's saved record.
class ISlotItemController : public ISlotItemKind {
public:
    virtual SceneObject& ItemObject() const = 0;
    // Without a record the item gets a fresh one. A record of another kind throws std::bad_cast.
    virtual void Initialize(std::shared_ptr<ASlotItemSO> data, const Ref<GameMode>& gameMode) = 0;
    virtual std::shared_ptr<ASlotItemSO> AData() const = 0;

    // What the drag cursor shows; null for nothing.
    virtual std::shared_ptr<Sprite> GetDragSprite() const = 0;
    // Whether this item merges when it is dropped on the other.
    virtual bool IsCompatibleWith(const Ref<ISlotItemController>& other) const = 0;
    virtual bool IsCurrentlyDraggable() const = 0;
    virtual bool IsCurrentlyClickable() const = 0;
    virtual bool CanCurrentlyReceiveDragEvents() const = 0;

    virtual void OnClicked() = 0;
    virtual void OnDragStart() = 0;
    virtual void OnAnySlotDragEnd() = 0;

    // Flies into its cell from a world position.
    virtual void TweenFrom(Vec3 position, float seconds) = 0;
    virtual void TweenScaleSwapAnim(float seconds) = 0;
    // Answers how many there were.
    virtual int CompleteAllTweens() = 0;
    virtual void SetOpacity(float opacity) = 0;

    // The item is about to leave the board for good; a change of mode does not count.
    virtual void WillRemoveFromSlot() = 0;
};

// Marks the items that are boxes.
class IBoxController {
public:
    virtual ~IBoxController() = default;
};

// What every item does, whatever its record. Items are pooled, and show and hide with the board that they stand on.
class BaseSlotItemController : public ParentViewBehaviour, public ISlotItemController, public IPoolable {
public:
    // Raised by an item that wants to leave the board.
    static inline PerRunSignal<ISlotItemController&> SignalRequestRemove;
    Signal<> SignalOnDespawned;

    BaseSlotItemController() { RelinkOnParentChange = true; }

    void Describe(Fields& f) override;

    // Out of its pool.
    bool IsSpawned() const { return _isSpawned; }
    void OnSpawned() override;
    void OnDespawned() override;

    SceneObject& ItemObject() const final { return Object(); }
    std::shared_ptr<ASlotItemSO> AData() const final { return _data; }
    std::shared_ptr<Sprite> GetDragSprite() const override { return nullptr; }
    bool IsCompatibleWith(const Ref<ISlotItemController>&) const override { return false; }
    void OnClicked() override {}
    void OnDragStart() override {}
    void OnAnySlotDragEnd() override {}
    void TweenFrom(Vec3 position, float seconds) override;
    void TweenScaleSwapAnim(float seconds) override;
    int CompleteAllTweens() override;
    void SetOpacity(float opacity) override;
    virtual void SetTint(Color) {}
    void WillRemoveFromSlot() override {}

protected:
    // The two movements of an item, for the whole of it or for a part that rests at its parent's origin.
    static void FlyHome(Transform& transform, Vec3 from, float seconds);
    static void Pulse(Transform& transform, float seconds);

    void Bind(std::shared_ptr<ASlotItemSO> data, const Ref<GameMode>& gameMode);
    const Ref<GameMode>& GetGameMode() const { return _gameMode; }
    // Whether the mode has a unit above that level.
    bool HasLevelAbove(int level) const;

private:
    Ref<CanvasGroup> _canvasGroup;
    std::shared_ptr<ASlotItemSO> _data;
    Ref<GameMode> _gameMode;
    bool _isSpawned = false;
};

// Base of an item whose record is a TDataSO.
template <std::derived_from<ASlotItemSO> TDataSO>
class ASlotItemController : public BaseSlotItemController {
public:
    void Initialize(std::shared_ptr<ASlotItemSO> data, const Ref<GameMode>& gameMode) final {
        if (!data) data = std::make_shared<TDataSO>();
        TDataSO& record = dynamic_cast<TDataSO&>(*data);
        Bind(std::move(data), gameMode);
        Initialize(record);
    }

    std::type_index GetDataType() const final { return typeid(TDataSO); }
    // Null while the item is in its pool.
    std::shared_ptr<TDataSO> LinkedData() const { return std::static_pointer_cast<TDataSO>(AData()); }

protected:
    virtual void Initialize(TDataSO&) {}
};

}  // namespace game
