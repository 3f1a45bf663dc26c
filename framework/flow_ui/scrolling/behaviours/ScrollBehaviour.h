// The motion half of a recycling scroll list: a plain object created and
// owned by one list controller. It makes the containers follow a dragging
// finger within an angle around the scroll axis, stops the list one padding
// inside the clipping points at its first and last entries, recycles the
// containers that leave the window so that the window always shows
// consecutive entries (wrapping round on a looping list), runs timed motion
// (scroll-to, endless loop), snaps the selected entry onto the centre point
// and sends the list's motion notifications through the controller.
//
// The motion model: the content has one scroll position (PreviousPosition);
// every container's position on the scroll axis is that position's axis
// component plus the container's entry of the controller's
// ScrollItemContainersOffset. MoveUpwards brings later entries into view
// (+y in a vertical list, -x in a horizontal one), MoveDownwards the others.
#pragma once

#include <any>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Tamsel::UI::Scrollers {
class ItemContainer;
class ScrollItemController;
class ScrollTouchController;
}  // namespace Tamsel::UI::Scrollers

namespace Tamsel::UI::Scrollers::Behaviours {

class ScrollBehaviour {
public:
    /// Takes the controller's scroll velocity and snap speed (none: the defaults).
    explicit ScrollBehaviour(Scrollers::ScrollItemController* controller = nullptr);
    virtual ~ScrollBehaviour();
    ScrollBehaviour(const ScrollBehaviour&) = delete;
    ScrollBehaviour& operator=(const ScrollBehaviour&) = delete;

    Engine::Ref<Scrollers::ScrollItemController> ScrollItemController;  // the list that is moved (null once gone)
    Engine::Vector3 PreviousPosition;                                   // the scroll position
    float PreviousTime = 0.0f;                                          // game time of the last drag sample
    Engine::Vector3 ScrollStartPosition;                                // the drag sample before the last one
    float ScrollStartTime = 0.0f;                                       // game time of that sample
    float ScrollDirectionModifier = -1.0f;                              // direction of timed motion: +1 or -1
    bool IgnoreScrollOnIndex = false;  // a scroll-to passes its target once before stopping
    bool IsItemContainerDragged = false;
    bool IsScrolling = false;              // timed motion runs
    bool IsScrollControllerMoved = false;  // containers moved since the last reset
    bool IsScrollLooping = false;          // endless loop motion runs
    bool IsInitialized = false;
    bool IsHandlingPauseManager = false;  // timed motion halts during the global pause
    float ScrollVelocity = 1136.0f;       // speed of scroll-to moves the one-slide behaviour starts
    float CurrentVelocity = 1136.0f;      // speed of the running timed motion
    int TopIndex = 0;                     // container nearest the begin side
    int BottomIndex = 0;                  // container nearest the end side

    int ScrollToIndex() const { return ScrollingToIndex; }
    bool IsWinthinDragAngle() const { return IsWithinDragAngle; }
    bool IsItemContainerTouched() const { return ItemContainerTouched; }
    float SnapSpeed() const { return _snapSpeed; }
    /// Never below 0.
    void SetSnapSpeed(float value) { _snapSpeed = value < 0.0f ? 0.0f : value; }
    int ScrollDirection() const { return static_cast<int>(ScrollDirectionModifier); }

    /// Drags and scroll-to move the list only while set (the controller sets it from the list's length).
    virtual bool IsScrollable() const { return _isScrollable; }
    virtual void SetIsScrollable(bool value) { _isScrollable = value; }
    /// This frame's travel of timed motion.
    virtual float Displacement() const;

    /// A touch on the surface: stops timed motion, takes the drag point; true keeps the touch.
    virtual bool OnScrollTouchStart(ScrollTouchController* scrollTouchCtrl);
    /// A drag step: moves within the drag angle, then finds the selection.
    virtual void OnScrollTouchMoved(ScrollTouchController* scrollTouchCtrl);
    /// The end of a scrolling touch: snaps (animated) or finishes.
    virtual void OnScrollTouchEnd(ScrollTouchController* scrollTouchCtrl);
    /// Only the first time: stores the controller, resets and takes the end containers.
    virtual void Initialize(Scrollers::ScrollItemController* controller);
    /// The per-frame step of timed motion.
    virtual void Update();
    /// Stops all timed motion and clears the touch flags; sends nothing.
    virtual void ResetScrollState();
    virtual void ResetScrollPreviousPosition(Engine::Vector3 position);
    /// Timed motion to an entry (wrapped or clamped), in the shorter direction when asked.
    virtual void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex);
    /// Endless motion until stopped.
    virtual void ScrollLoop(float velocity, bool upward);
    virtual void OnItemContainerTouchStart(ItemContainer* itemContainer);
    virtual void OnItemContainerTouchMoved(ItemContainer* itemContainer);
    virtual void OnItemContainerTouchEnd(ItemContainer* itemContainer);
    /// Moves the content to the scroll position; false when a limit stopped it.
    virtual bool MoveUpwards(Engine::Vector3 positionOffset);
    virtual bool MoveDownwards(Engine::Vector3 positionOffset);
    virtual void StopScroll();
    virtual void MoveItemContainersByPositionOffset(Engine::Vector3 positionOffset);
    virtual void Scroll();
    virtual void OnScrollFinished();
    virtual void CheckScrollEnd();
    virtual void CheckScrollDirection(bool scrollToClosest);
    /// The first container is nearest the begin side, the last the end side.
    virtual void ResetBounds();
    virtual void SnapToSelectedComponent();
    virtual void OnSnapped();
    /// Whether the content may move there; at a list end the overshoot is taken back first.
    virtual bool CanMove(Engine::Vector3 positionOffset, bool upwards);
    /// Moves every container by -offset on the axis and re-bases the offsets on `containerOffset`.
    virtual void OffsetContainers(float offset, Engine::Vector3 containerOffset);
    /// Rebinds the containers that left the window to the entries coming into it.
    virtual void SwitchItemContainers(Engine::Vector3 positionOffset, bool upwards);

protected:
    /// Sends a notification through the controller's observer list.
    void Notify(const std::any& argument);
    bool Move(Engine::Vector3 positionOffset, bool upwards);
    /// True when the container index names a container of the list.
    bool IsContainerIndex(int containerIndex) const;
    /// Places container i after (or before) container `neighbour` on the axis, aligned for its new entry.
    void PlaceNextTo(int containerIndex, int neighbour, bool after, Engine::Vector3 positionOffset);
    /// The axis coordinate of the controller's centre point.
    float CentreOnAxis() const;
    /// The point the end check measures the selected container (at
    /// `containerPosition`) against and the snap brings it to: the
    /// controller's centre point. A list that stops its items elsewhere
    /// gives its own point; keeping the container's cross-axis coordinates
    /// makes the snap move the list along its axis only.
    virtual Engine::Vector3 ReferencePoint(const Engine::Vector3& containerPosition) const;

    int ScrollingToIndex = 0;           // the data index a scroll-to moves to
    bool IsWithinDragAngle = false;     // the last drag step moved the list
    bool ItemContainerTouched = false;  // a container of the list is being touched
    bool _isScrollable = true;
    float _snapSpeed = 0.0f;
};

}  // namespace Tamsel::UI::Scrollers::Behaviours
