// Entries that can be pulled out of a recycling scroll list with a finger
// (the builder's piece tray is built on them). A finger that presses an
// entry and moves across the scroll axis past DragDeltaTolerance detaches the
// entry's container: an identical copy takes its slot in the list (so the
// list never shows a gap) and the dragged container, 0.01 in front, follows
// the finger until it is released (and then destroyed with AutoDestroy). A
// touch that scrolled the list first can no longer drag an entry out.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"

namespace Tamsel::UI::Scrollers::Draggable {

class DraggableItemContainerManager;

/// An entry that may be dragged out of its list.
class DraggableScrollDataItem : public ScrollDataItem {
public:
    bool IsDraggable = true;
    static void DescribeFields(Engine::FieldTable<DraggableScrollDataItem>& fields);
};

class DraggableItemContainer : public ItemContainer {
public:
    Engine::Vector2 DragDeltaTolerance{30.0f, 30.0f};
    bool AutoDestroy = true;
    bool HandleTouchesOutOfBounds = true;  // false: touches outside the clipping window are refused
    Engine::Ref<DraggableItemContainerManager> ItemContainersManager;
    bool HasBeenCloned = false;          // this is the dragged one, following the finger
    bool IsReadyForDestruction = false;  // released
    Tamsel::Event<DraggableItemContainer*> OnItemDraggedOut;
    Tamsel::Event<Engine::GameObject*> ContainerCloned;

    /// On a dragged container: the copy that replaced it in the list.
    Engine::GameObject* TrayPair() const { return _originalContainer.get(); }
    void SetTrayPair(Engine::GameObject* value);

    bool IsDragging() const;
    void CancelDragging();
    virtual void DestroyDraggableContainer();
    virtual void Clone(Engine::GameObject* source);
    virtual void OnContainerCloned(Engine::GameObject* clone);

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    /// Puts the container back to its last position when its x is not a number.
    void Update() override;
    /// Back from the background: a dragged container ends and the list is reset.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<DraggableItemContainer>& fields);

private:
    /// True when the container shows an entry that may be dragged out.
    bool ShowsDraggableEntry() const;

    Engine::Ref<Engine::GameObject> _originalContainer;
    Engine::Vector3 _lastValidPosition;
    bool _hasValidPosition = false;
};

/// Parent of a draggable list's containers: makes the copies and owns the dragged containers.
class DraggableItemContainerManager : public Engine::Behaviour {
public:
    static constexpr float DraggableItemContainerZoffset = 0.01f;

    Tamsel::Event<Engine::GameObject*> ItemCloned;
    std::vector<Engine::Ref<Engine::GameObject>> CurrentDraggableItemContainers;

    ScrollItemController* ScrollController() const { return _scrollController.get(); }
    void SetScrollController(ScrollItemController* controller) { _scrollController = controller; }

    bool IsManaged(const Engine::GameObject* draggableItemContainer) const;
    /// None: destroys every owned container; else the owned one given (others are left alone).
    void DestroyDraggableItemContainer(Engine::GameObject* draggableItemContainer = nullptr);
    /// A full duplicate of the container that takes its slot in the list; none when it cannot be made.
    virtual Engine::GameObject* Clone(Engine::GameObject* objToClone);
    virtual void OnClone(ItemContainer* oldItemContainer, ItemContainer* newItemContainer);
    virtual void OnItemCloned(Engine::GameObject* item);

    void OnDestroy() override;

private:
    Engine::Ref<ScrollItemController> _scrollController;
};

/// A list whose containers can be dragged out.
class DraggableScrollItemController : public ScrollItemController {
public:
    Engine::Vector2 ItemDragDeltaTolerance{30.0f, 30.0f};
    Engine::Ref<DraggableItemContainerManager> ItemContainersManager;
    bool ItemContainerIsDraggable = true;
    bool AutoDestroyDraggableItemContainer = true;
    bool HandleTouchesOutOfBounds = true;

    bool HandleMultipleTouches() const { return HandleMultipleTouch; }

    void Initialize(bool force) override;
    Engine::GameObject* CreateItemContainer(const std::string& name) override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<DraggableScrollItemController>& fields);

protected:
    /// The container component a new draggable container gets (a list may use its own kind).
    virtual DraggableItemContainer* AddItemContainerComponent(Engine::GameObject* containerObject);
};

}  // namespace Tamsel::UI::Scrollers::Draggable
