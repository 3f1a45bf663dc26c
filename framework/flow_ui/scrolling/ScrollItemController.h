// The view side of every recycling scroll list. Over its container pool it
// lays the containers out in a row (horizontal) or a column (vertical)
// between two clipping points, decides the spacing (fixed, or filling the
// window), the placement across the scroll axis, whether the list is long
// enough to scroll, where it starts, and which container is selected (the
// one nearest the centre point). Moving, recycling and timed motion belong
// to the scroll behaviour it creates and drives; it hands the behaviour the
// touches of its surface and the events of its containers.
//
// Axes: a horizontal list runs from the begin point towards +x, a vertical
// one towards -y. The half size of a container is the half extent of its
// collider's world bounds.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/scrolling/BaseItemController.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"

namespace Tamsel::UI::Scrollers {

namespace Behaviours {
class ScrollBehaviour;
}

class ScrollItemController : public BaseItemController {
public:
    ScrollItemController();
    ~ScrollItemController() override;

    /// The largest angle between a drag and the scroll axis that still scrolls.
    float MaxScrollableAngleInDegrees = 30.0f;
    /// After the last entry comes the first.
    bool IsLoopable = false;
    /// The behaviour snaps the selected entry to the centre when a scroll ends.
    bool SnapItems = false;
    /// Which behaviour InitBehaviour creates.
    ScrollItemBehaviour ScrollBehaviourType = ScrollItemBehaviour::Standard;
    /// A stored setting no operation of the list reads.
    bool ForceAlignToCenter = false;
    /// Momentum lists: a touch ending on an item during momentum only stops it.
    bool IgnoreTapOnScrollingMomentum = false;
    /// One-slide lists: the first and last entries stop on the centre point.
    bool AreLimitItemsCentered = false;
    /// Spacing is FixedPadding and containers take their entry's size.
    bool UseFixedSpacing = true;
    /// A list that fits between the clipping points is spread evenly.
    bool EvenlySpaceNonScrollable = true;
    /// Data indices of the previously and currently selected entries.
    int PreviousDataItemIndex = 0;
    int CurrentDataItemIndex = 0;
    /// The tangent of MaxScrollableAngleInDegrees, set at initialisation.
    float MaxScrollableAngleRatio = 0.0f;
    /// Per container: the data index of the entry it shows.
    std::vector<int> ScrollItemReferenceIndex;
    /// Gap between neighbouring containers along the axis.
    float PaddingPerItem = 0.0f;
    /// Per container: its position along the axis (absolute after layout,
    /// relative to the drag point while a drag runs).
    std::vector<Engine::Vector3> ScrollItemContainersOffset;

    // --- Settings passed on to the behaviour ---
    /// World units a second of scroll-to moves; stores the absolute value.
    float ScrollVelocity() const { return _scrollVelocity; }
    void SetScrollVelocity(float value);
    /// Speed of the animated snap (0: at once); never below 0.
    float SnapSpeed() const { return _snapSpeed; }
    void SetSnapSpeed(float value);
    /// Momentum slow-down a second; stores the absolute value.
    float Decceleration() const { return _decceleration; }
    void SetDecceleration(float value);
    void SetIgnoreTapOnScrollingMomentum(bool value);
    /// One-slide release speed from which a swipe moves one entry; stores the absolute value.
    float VelocityThreshold() const { return _velocityThreshold; }
    void SetVelocityThreshold(float value);
    /// One-slide fraction of a step a slow drag must pass; clamped to 0.01 .. 0.5.
    float ScrollThreshold() const { return _scrollThreshold; }
    void SetScrollThreshold(float value);

    /// The behaviour; setting one makes the type Custom (and initialises it once the list is).
    Behaviours::ScrollBehaviour* CurrentScrollBehaviour() const { return _currentScrollBehaviour.get(); }
    void SetCurrentScrollBehaviour(std::shared_ptr<Behaviours::ScrollBehaviour> behaviour);

    // --- The behaviour's flags (false without one) ---
    bool IsScrolling() const;
    bool IsScrollable() const;
    bool IsScrollingMomentum() const override;
    bool IsItemControllerMoved() const override;
    bool IsItemContainerDragged() const override;

    // --- Building ---
    void Initialize(bool force) override;
    virtual void InitBehaviour();
    void InitContainers(int startItemIndex, bool snapping) override;
    void UpdateAllContainerImages(int startItemIndex) override;
    void UpdateContainerImage(int containerIndex) override;
    virtual void AssignPadding();
    /// The sum of the shown containers' collider sizes along the axis.
    virtual float GetTotalColliderSpace() const;
    /// The number of entries shown in the tray.
    virtual int GetVisibleCount() const;
    /// The length of the whole list along the axis, paddings included.
    virtual float CalculateScrollerDistance() const;
    virtual void DetectIsScrollable();
    void AdjustItemContainerPosition() override;
    /// The local cross-axis coordinate of the container's collider centre for its entry's alignment.
    virtual float GetScrollItemContainerAdjustment(Engine::GameObject* containerObject) const;
    virtual void CenterItemContainers(int startingIndex);
    virtual void ResetScrollItemContainerOffset();
    void AdjustContainerSize(int count) override;
    void ClearScrollController() override;

    // --- Selection ---
    void FindSelectedComponent() override;
    ScrollDataItem* GetSelectedComponent() override;
    virtual int GetSelectedComponentIndex();
    /// The length of one step from the selected container (the one-slide behaviour's unit).
    virtual float GetSelectedItemSpace() const;

    // --- Rings and queries (container and data indices) ---
    virtual int GetNextIndex(int containerIndex) const;
    virtual int GetPreviousIndex(int containerIndex) const;
    virtual int GetNextDataIndex(int dataIndex) const;
    virtual int GetPreviousDataIndex(int dataIndex) const;
    /// The container nearest the begin side (greatest y, smallest x); ties keep the lower index.
    virtual int GetTopIndex() const;
    /// The container nearest the end side.
    virtual int GetBottomIndex() const;
    /// The first container showing the data index, 0 when none.
    virtual int GetItemContainerIndex(int dataIndex) const;

    // --- Navigation by code ---
    /// True when the list has its containers and entries, more than one
    /// container, and the index lies in the list (any index on a looping list).
    virtual bool CanScrollToIndex(int index);
    /// Hands a timed scroll to the behaviour when CanScrollToIndex accepts it.
    virtual void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex);
    /// The index form for the entry with the key; warns when there is none.
    virtual void ScrollTo(float velocity, std::string_view itemId, bool scrollToClosest, bool ignoreCurrentIndex);
    /// Scroll at ScrollVelocity to the selected entry + 1, - 1 or + 0.
    virtual void ScrollToNext();
    virtual void ScrollToPrevious();
    virtual void ScrollToNearest();
    /// Rebuilds the window at once on the entry; nothing outside the list.
    void SnapToItem(int index) override;
    /// The index form for the entry with the key; warns when there is none.
    void SnapToItem(std::string_view itemId) override;
    /// Endless motion on a looping list; 0 means ScrollVelocity, a negative speed its absolute value.
    virtual void ScrollLoop(float velocity, bool upward);
    virtual void StopScroll();
    /// The spin over the whole list, for momentum lists only.
    void Scroll360Momentum() override;
    /// Rebuilds the list from its first entry after its entries changed.
    virtual void ResetScrollController();
    /// Every slot of the pool holding the old object's container now holds the new object.
    virtual void UpdateItemContainersList(Engine::GameObject* newObject, Engine::GameObject* oldObject);
    /// The containers on the begin side of the point (greater y, or smaller x), in container order.
    virtual std::vector<ItemContainer*> GetItemContainersBefore(Engine::Vector3 position);
    /// The containers on the end side of the point (smaller y, or greater x), in container order.
    virtual std::vector<ItemContainer*> GetItemContainersAfter(Engine::Vector3 position);
    /// The nearest container (along the axis) before or after the point not showing the excluded key.
    virtual ItemContainer* GetItemContainerBefore(Engine::Vector3 position, std::string_view excludedKey);
    virtual ItemContainer* GetItemContainerAfter(Engine::Vector3 position, std::string_view excludedKey);

    // --- Touch routing ---
    bool OnTouchStart(ScrollTouchController* scrollTouchCtrl) override;
    void OnTouchMoved(ScrollTouchController* scrollTouchCtrl) override;
    void OnTouchEnd(ScrollTouchController* scrollTouchCtrl) override;
    void OnItemContainerTouchStart(ItemContainer* container) override;
    void OnItemContainerTouchMoved(ItemContainer* container) override;
    void OnItemContainerTouchEnd(ItemContainer* container) override;
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    /// The behaviour's per-frame step.
    void Update() override;
    void OnDestroy() override;

    // --- Geometry the behaviours share ---
    /// 1 for a vertical list, 0 for a horizontal one (the component of vectors on the scroll axis).
    int Axis() const { return IsVertical ? 1 : 0; }
    /// The world bounds of a container's collider (empty without one).
    Engine::Bounds ContainerBounds(int containerIndex) const;
    /// The data index container i shows, -1 when it is not a container index.
    int ReferenceOf(int containerIndex) const;
    /// The straight distance between the clipping points (0 without both).
    float ClippingDistance() const;

    /// Moves a container along the axis so that its collider centre lies at
    /// `centre`, and puts it across the axis at `crossAdjustment` (its entry's alignment).
    void PlaceContainerOnAxis(int containerIndex, float centre, float crossAdjustment);

    static void DescribeFields(Engine::FieldTable<ScrollItemController>& fields);

protected:
    /// Scroll at ScrollVelocity to the selected entry's data index plus `step`.
    void StepSelection(int step);
    /// The nearest container of `candidates` to the point along the axis, skipping the excluded key.
    ItemContainer* NearestContainer(const std::vector<ItemContainer*>& candidates, Engine::Vector3 position,
                                    std::string_view excludedKey) const;
    /// The containers before (or after) the point along the axis.
    std::vector<ItemContainer*> ItemContainersBeside(Engine::Vector3 position, bool before);

    std::shared_ptr<Behaviours::ScrollBehaviour> _currentScrollBehaviour;
    float _scrollVelocity = 1136.0f;
    float _snapSpeed = 0.0f;
    float _decceleration = 5000.0f;
    float _velocityThreshold = 1136.0f;
    float _scrollThreshold = 0.25f;
};

}  // namespace Tamsel::UI::Scrollers
