// One reusable slot of a recycling scroll list. The list's container pool
// makes a few of them and binds a different entry to each as the list
// scrolls; the container borrows the entry's displayed object, hears
// touches through its own touchable component, tells a tap from a move by a
// screen-fraction threshold, gives tap feedback, plays the tap sound and
// watches the buttons inside its entry so that they cannot act while the
// list moves. It reports every touch step to its controller (its observer),
// which hands it on to the scroll behaviour and the list's listeners.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"

namespace Engine {
class AudioClip;
class Camera;
class GameObject;
}  // namespace Engine

namespace Tamsel::UI::Scrollers {

class BaseItemController;
class ScrollDataItem;

class ItemContainer : public Patterns::Observer::SubjectObserver, public Input::ITouchable {
public:
    ItemContainer();
    ~ItemContainer() override;

    /// Copied from the bound entry; SfxTap is played on a tap.
    std::shared_ptr<Engine::AudioClip> SfxTouchBegin;
    std::shared_ptr<Engine::AudioClip> SfxTouchEnded;
    std::shared_ptr<Engine::AudioClip> SfxTap;
    /// Copied from the controller when the container is made.
    bool IsVertical = false;
    /// The key of the bound entry.
    std::string ItemID;
    /// For screen-to-world conversions; the GUI camera when none is set at start.
    Engine::Ref<Engine::Camera> AssignedCamera;
    /// Made when the container starts.
    std::unique_ptr<Input::TouchableComponent> TouchableComponent;
    /// Touch geometry stored at touch begin (the draggable containers use it).
    Engine::Vector3 OffSet;
    Engine::Vector3 ScreenPoint;
    Engine::Vector3 LastTouchedPosition;
    /// The borrowed displayed object of the bound entry.
    Engine::Ref<Engine::GameObject> Item;
    /// The move threshold, a fraction of the screen (0: a touch never becomes a move).
    float MoveThreshold = 0.0f;
    /// The world position of the finger.
    Engine::Vector3 CurrentTouchedPosition;
    ItemContainerTouchStates TouchState = ItemContainerTouchStates::TouchEnd;
    ItemContainerTouchSubStates TouchSubState = ItemContainerTouchSubStates::TouchFail;
    /// While set the container refuses every touch.
    bool IsAnimating = false;
    /// Tap feedback, copied from entries that enable it.
    Engine::Vector3 FeedbackPositionOffset;
    Engine::Vector3 FeedbackScaleOffset;

    /// The bound entry; setting a new one rewatches the buttons inside it.
    ScrollDataItem* GetScrollDataItem() const;
    void SetScrollDataItem(ScrollDataItem* value);
    /// The owning controller, which observes this container.
    BaseItemController* ScrollController() const;
    void SetScrollController(BaseItemController* controller);
    Input::TouchPriority TouchPriority() const { return _touchPriority; }
    /// Stores the priority and registers the touchable component again with it.
    void SetTouchPriority(Input::TouchPriority priority);
    /// Passed to the touch handler when the container starts.
    void SetHandleMultipleTouch(bool value) { _handleMultipleTouch = value; }
    /// Let touches through to the buttons inside the entry and watch them.
    bool DetectButtons() const { return _detectButtons; }
    /// Stores it; the handler swallows touches exactly when it is off.
    void SetDetectButtons(bool value);

    /// Puts Item back under its entry's object (its world position stays).
    void AssignItemAsScrollDataItemChild();

    bool CanTouchStart() const;
    bool CanTouchMove() const;
    bool CanTouchEnd() const;
    /// A touch has begun and come to nothing yet.
    bool IsTapping() const;

    // The touchable interface: the touchable component's calls.
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    /// Also heard once for a cancel, with the event's phase set to canceled.
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    /// The tap test at the end of a touch: plays the tap sound and sets TouchTap.
    virtual void CheckEndTapAction(const Input::TouchEvent& touchEvent);
    virtual void PlayTapSFX();
    virtual void ResetTouchStates();

    /// Button events of the watched buttons (while DetectButtons is set).
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<ItemContainer>& fields);

protected:
    /// Hooks for subclasses: the bound entry changed (old, new) and a new entry was bound.
    virtual void OnItemChanged(ScrollDataItem* oldItem, ScrollDataItem* newItem);
    virtual void OnScrollDataItemChanged(ScrollDataItem* newItem);

    /// The camera for conversions (the assigned one), or null.
    Engine::Camera* Camera() const;
    void ApplyTapFeedback();
    void RemoveTapFeedback();
    /// Stops watching the buttons of the old entry and watches those under the displayed object.
    void WatchEntryButtons();

    Engine::Ref<ScrollDataItem> _scrollDataItem;        // the bound entry
    Engine::Ref<BaseItemController> _scrollController;  // the owner, our observer
    Input::TouchPriority _touchPriority = Input::TouchPriority::Interface6;
    bool _handleMultipleTouch = true;
    bool _detectButtons = false;
    Engine::Vector2 m_TouchBeginPosition;  // screen position where the touch began
    bool m_FeedbackApplied = false;        // the feedback offsets are currently added
    bool m_OtherFingerLanded = false;      // a second finger landed on the container during this touch
};

}  // namespace Tamsel::UI::Scrollers
