// A drag-out cell of the piece tray. It tells a tap (at most 20 screen units
// of travel, never a cancelled touch) from a drag; a drag within 60 degrees
// of vertical lifts the item's picture onto the finger and stops the list;
// past the list's drag tolerance the cell manager puts a copy of the cell
// (with the item) back into the list while this cell creates a placeholder
// grid object, which loads the real piece and takes over the finger. From
// then on the cell forwards the finger's moves and release to the dragged
// object's own touch handler. A car is not dragged: the car tray's handler
// treats pulling it out as a tap.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class GridScrollDataItem;
class GridScrollItemController;
class GridTrayItemContainerManager;
class TrayItem;

class GridDraggableItemContainer : public UI::Scrollers::Draggable::DraggableItemContainer {
public:
    static constexpr float TOUCH_CLICK_DISTANCE_THRESHOLD = 20.0f;
    static constexpr float DRAGGED_TRAY_ITEM_DEPTH_OFFSET = -80.0f;
    static constexpr float DRAGGED_TRAY_ITEM_MIN_DOT = 0.5f;

    /// Raised with the cell on a tap.
    Tamsel::Event<GridDraggableItemContainer*> OnItemContainerTouched;

    /// A move from `from` to `to` (world points) counts as upward: within 60 degrees of the up axis.
    static bool IsUpwardDrag(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 up);

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;
    void OnDestroy() override;
    virtual void OnContainerClicked();
    /// The placeholder for the held item, loading the real piece; null when none is made.
    virtual GridObject* CreateGridObject();
    virtual void OnGridObjectCreated(GridObject* gridObject);
    void CancelContainerTouches();

    Engine::BoxCollider* BoxCollider() const;
    GridObject* DraggedGridObject() const { return m_GridObject.get(); }
    /// Also marks the object's touch as begun.
    void SetDraggedGridObject(GridObject* gridObject);
    TrayItem* TouchedTrayItem() const { return m_CurrentlyTouchedTrayItem.get(); }
    const Input::TouchEvent& LastTouchEvent() const { return m_LastTouchEvent; }
    bool IsDraggingTrayItem() const { return m_IsDraggingTrayItem; }
    /// Also gives the list back the scrollability it had when the touch began.
    void SetIsDraggingTrayItem(bool dragging);
    float TouchMovedDistance() const { return m_TouchMovedDistance; }
    bool IsGridObjectLoading() const { return m_IsGridObjectLoading; }

    GridScrollItemController* GetGridScrollItemController() const;
    GridScrollDataItem* GetGridScrollDataItem() const;
    GridTrayItemContainerManager* GetGridTrayItemContainerManager() const;

private:
    bool CheckIfItemWasTouched();
    bool IsTrayItemDragCheckSuccessful(const Input::TouchEvent& touchEvent);
    bool IsListMoving() const;
    /// The held item's picture back at its place, its container told the drag stopped.
    void ReleasePicture();

    Engine::Ref<GridObject> m_GridObject;
    bool m_IsTouched = false;
    float m_TouchMovedDistance = 0.0f;
    bool m_GridObjectOnTouchBegun = false;
    bool m_TrayItemTouched = false;
    Engine::Ref<TrayItem> m_CurrentlyTouchedTrayItem;
    Input::TouchEvent m_LastTouchEvent;
    bool m_WasScrollable = false;
    bool m_WasTouchEndedProcessed = false;
    bool m_IsDraggingTrayItem = false;
    bool m_DidStartDragging = false;
    bool m_IsGridObjectLoading = false;
};

/// The tray's cell manager: a cell pulled out leaves a copy with the item in the list.
class GridTrayItemContainerManager : public UI::Scrollers::Draggable::DraggableItemContainerManager {
public:
    /// False from a pull-out until that touch ends: one piece at a time.
    bool CanCloneNewItem() const { return m_CanCloneNewItem; }
    void SetCanCloneNewItem(bool canClone) { m_CanCloneNewItem = canClone; }

    Engine::GameObject* Clone(Engine::GameObject* objToClone) override;
    void OnClone(UI::Scrollers::ItemContainer* oldItemContainer,
                 UI::Scrollers::ItemContainer* newItemContainer) override;

private:
    bool m_CanCloneNewItem = true;
};

}  // namespace Tamsel::Racing
