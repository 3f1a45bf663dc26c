// The container pool of a recycling scroll list, and the base of the list
// controller. It makes and counts the item containers ("ItemContainer0",
// "ItemContainer1", ... under a child "ItemContainer"), never keeps more of
// them than the list has entries, binds entries to them (moving each
// entry's displayed object into its container and back), sizes each
// container's box collider to its entry, keeps the list's geometry (the
// clipping points, the centre point, the containers' parent) and turns the
// containers' notifications into virtual calls. Most layout and selection
// operations have only simple forms here; the scroll item controller
// replaces them. It observes its containers and is observed by the list's
// listeners.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/scrolling/ScrollData.h"

namespace Engine {
class AudioClip;
class GameObject;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::UI::Scrollers {

class ItemContainer;
class ScrollDataItem;
class ScrollTouchController;

class BaseItemController : public Patterns::Observer::SubjectObserver {
public:
    /// The name of a container is this followed by its index; the containers' parent has this name.
    static constexpr std::string_view ItemContainerName = "ItemContainer";
    static constexpr std::string_view CenterPointName = "CenterPoint";

    BaseItemController();
    ~BaseItemController() override;

    /// The list taken when the component is created.
    Engine::Ref<ScrollData> InitialScrollData;
    /// One is played at random when the selection changes.
    std::vector<std::shared_ptr<Engine::AudioClip>> SFXSelectionItems;
    /// Containers to make; the pool never keeps more containers than entries.
    int NbItemContainer = 10;
    /// Copied to each new container.
    bool HandleMultipleTouch = true;
    /// Copied to each new container: its move threshold as a fraction of the screen.
    float MoveThreshold = 0.0f;
    /// A button firing inside an entry logs a telemetry event.
    bool LogButtonEvents = false;
    /// Where the start entry is placed: at the begin point (else on the centre point).
    bool FirstItemAtBegin = true;
    /// Per axis, a positive value replaces the entry's measured size.
    Engine::Vector2 FixedColliderSize;
    /// Priority of the containers' touch handlers and of the list's touch surface.
    Input::TouchPriority TouchPriority = Input::TouchPriority::Interface6;
    /// The two ends of the visible window.
    Engine::Ref<Engine::Transform> BeginClippingPoint;
    Engine::Ref<Engine::Transform> EndClippingPoint;
    bool IsVertical = false;
    /// Containers let touches through to the buttons inside entries and watch those buttons.
    bool DetectButtonsInItemContainer = false;
    /// The containers, in container-index order.
    std::vector<Engine::Ref<Engine::GameObject>> ItemContainers;
    /// Container index of the selection; -1 before the first selection.
    int SelectedIndex = -1;

    bool IsInitialized() const { return _isInitialized; }

    /// The shown list; setting one rebuilds the list (none keeps the current one).
    virtual ScrollData* GetScrollData() const { return _scrollData.get(); }
    virtual void SetScrollData(ScrollData* value);
    /// Spacing used with fixed spacing.
    virtual float FixedPadding() const { return _fixedPadding; }
    virtual void SetFixedPadding(float value) { _fixedPadding = value; }
    /// The name of the layer every container is put on.
    const std::string& LayerMask() const { return _layerMask; }
    void SetLayerMask(std::string layerName);
    /// The middle of the window, made at the clipping points' midpoint when missing.
    Engine::Transform* CenterPoint();
    void SetCenterPoint(Engine::Transform* point) { _centerPoint = point; }
    /// The containers' parent, made when missing.
    Engine::Transform* ItemContainersParent();

    virtual bool IsScrollingMomentum() const { return false; }
    /// True while the list content is being moved.
    virtual bool IsItemControllerMoved() const { return false; }
    /// Containers accept touch starts and moves while the content moves.
    virtual bool AllowInputOnControllerMove() const { return false; }
    virtual bool IsItemContainerDragged() const { return false; }

    /// Takes InitialScrollData.
    void Awake() override;
    void OnDestroy() override;

    /// Every displayed object goes back to its entry (hidden); the containers forget their entries.
    virtual void ClearScrollController();
    virtual ScrollDataItem* GetSelectedComponent();
    virtual void UpdateAllContainerImages(int startItemIndex);
    virtual void UpdateContainerImage(int containerIndex);
    virtual void InitContainers(int startItemIndex, bool snapping);
    virtual void FindSelectedComponent();
    virtual void Scroll360Momentum() {}
    virtual void SnapToItem(int /*index*/) {}
    virtual void SnapToItem(std::string_view /*itemId*/) {}
    virtual void Initialize(bool force);
    /// Destroys the containers and makes NbItemContainer new ones.
    virtual void CreateItemContainers();
    virtual void EnableItemContainers(bool enabled);
    /// Makes one container named `name` under the containers' parent.
    virtual Engine::GameObject* CreateItemContainer(const std::string& name);
    /// Fits the pool to the list: never more containers than entries, never beyond NbItemContainer.
    virtual void AdjustNbItemContainer(int count);
    virtual void AdjustContainerSize(int count);
    virtual void ReduceContainerSize(int count);
    virtual void IncreaseContainerSize(int count);
    /// The container's displayed object goes back under its entry (hidden); it forgets its entry.
    virtual void RemoveScrollDataItem(ItemContainer* container);
    /// Binds the entry to the container and copies the entry's settings to it.
    virtual void UpdateItemContainerData(ItemContainer* container, ScrollDataItem* dataItem);
    /// Puts every container on the layer named by LayerMask.
    virtual void SetLayerMask();
    virtual void PlayRandomSelectionSFX();
    /// The entry's size (x and y) and centre: its collider, the displayed
    /// object's box or renderers, the fixed size; zero when not shown in the tray.
    virtual void GetScrollDataItemColliderInfo(const ScrollDataItem* dataItem, const Engine::GameObject* displayed,
                                               Engine::Vector3& size, Engine::Vector3& center) const;
    /// Sizes the container's box collider to the entry.
    virtual void AdjustItemObjectsColliderSize(Engine::GameObject* containerObject, const ScrollDataItem* dataItem);
    /// Moves the entry's displayed object into the container and shows it (or keeps it hidden).
    virtual void SwapItemContainerData(Engine::GameObject* containerObject, ItemContainer* container,
                                       ScrollDataItem* dataItem);
    virtual void AdjustItemContainerPosition() {}
    /// A container's notification: a button event inside it, or one of its touch steps.
    virtual void HandleItemContainerTouchEvents(ItemContainer* container, const std::any& args);
    virtual void OnItemContainerTouchStart(ItemContainer* /*container*/) {}
    virtual void OnItemContainerTouchMoved(ItemContainer* /*container*/) {}
    virtual void OnItemContainerTouchEnd(ItemContainer* /*container*/) {}
    /// The touch surface's calls; true takes the touch.
    virtual bool OnTouchStart(ScrollTouchController* /*scrollTouchCtrl*/) { return false; }
    virtual void OnTouchMoved(ScrollTouchController* /*scrollTouchCtrl*/) {}
    virtual void OnTouchEnd(ScrollTouchController* /*scrollTouchCtrl*/) {}
    /// Tells the listeners of a button event inside an entry.
    virtual void OnItemContainerButtonClick(UIButton* button);

    /// Index of the first entry with the key (ordinal), 0 when none.
    int GetItemIndexByItemId(std::string_view itemId) const;
    /// Index of the entry, 0 when it is not in the list.
    int GetItemIndexByScrollDataItem(const ScrollDataItem* dataItem) const;

    /// The container component of container i, or null.
    ItemContainer* GetItemContainer(int containerIndex) const;
    int ItemContainerCount() const { return static_cast<int>(ItemContainers.size()); }
    /// The number of entries of the list (0 without one).
    int EntryCount() const;

    /// The telemetry event of a button firing inside an entry: a fixed name
    /// and the entry's index, never the entry's key.
    static constexpr std::string_view ButtonEventName = "ScrollList_ItemButtonFired";
    static constexpr std::string_view ButtonEventIndexParameter = "ItemIndex";

    static void DescribeFields(Engine::FieldTable<BaseItemController>& fields);

protected:
    /// The entry at a data index, or null.
    ScrollDataItem* EntryAt(int dataIndex) const;

    Engine::Ref<ScrollData> _scrollData;  // the shown list
    float _fixedPadding = 50.0f;
    std::string _layerMask = "GUI";
    Engine::Ref<Engine::Transform> _centerPoint;           // made on demand
    Engine::Ref<Engine::Transform> _itemContainersParent;  // made on demand
    bool _isInitialized = false;
};

}  // namespace Tamsel::UI::Scrollers
