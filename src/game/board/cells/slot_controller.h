#pragma once

#include <memory>

#include "engine/ui/events/pointer_events.h"
#include "framework/view/views/view_behaviour.h"
#include "game/board/cells/special_slot.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class ISlotItemController;
class SlotDataSO;

// One cell of the board. It keeps its saved record in step with the item that stands in it, passes taps on to that
// item, and lights up during a drag that it would welcome.
class SlotController : public AViewBehaviour, public ISlotController, public IPointerClickHandler {
public:
    // Any cell's content was set or cleared.
    static inline PerRunSignal<SlotController&> SignalOnContentChanged;

    void Describe(Fields& f) override;
    void Initialize(std::shared_ptr<SlotDataSO> data);

    const std::shared_ptr<SlotDataSO>& Data() const { return _data; }
    Transform& SlotTransform() const override { return GetTransform(); }
    const Ref<SceneObject>& ContentParent() const { return _contentParent; }
    // Where boxes stand instead; optional.
    const Ref<SceneObject>& BoxContentParent() const { return _boxContentParent; }

    const Ref<ISlotItemController>& Content() const { return _content; }
    // Empty unless the cell holds that kind of item.
    template <class T>
    Ref<T> ContentAs() const {
        return _content.As<T>();
    }
    bool IsOccupied() const { return static_cast<bool>(_content); }
    void SetContent(Ref<ISlotItemController> item);
    // Forgets the item without telling the record or anyone else.
    void ResetContent() { _content.Reset(); }

    bool RaycastTarget() const;
    void SetRaycastTarget(bool catchesTouches);

    // Whether the item dragged from `origin` merges with this cell's.
    bool IsCompatibleWith(const SlotController& origin) const;
    // The same for another cell, if this one takes drops now.
    bool AcceptsMergeFrom(const SlotController& origin) const;
    bool IsCurrentlyDraggable() const;
    bool IsCurrentlyClickable() const;
    bool CanCurrentlyReceiveDragEvents() const;

    void SetCompatibilityHighlightActive(bool active);
    void SetHoverHighlightActive(bool active);

    void OnPointerClick(PointerEventData& data) override;

private:
    void OnShow() override;
    void OnHide() override;

    void BringToFront();
    void OnAnySlotDragStart(SlotController& origin, PointerEventData& data);
    void OnAnySlotDragContinue(SlotController& origin, PointerEventData& data);
    void OnAnySlotDragEnd();

    Ref<SceneObject> _contentParent;
    Ref<SceneObject> _boxContentParent;
    Ref<Image> _backgroundImage;
    Ref<CanvasGroup> _compatibilityHighlight;
    Ref<SceneObject> _hoverHighlight;

    std::shared_ptr<SlotDataSO> _data;
    Ref<ISlotItemController> _content;
    Ref<CanvasGroup> _canvasGroup;
    bool _isHovered = false;
};

}  // namespace game
