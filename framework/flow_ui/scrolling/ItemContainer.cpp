/*
 * Turns touches on one container, and the events of buttons inside the entry bound to it, into
 * notifications for the list controller observing it. A touch runs through OnTouchBegan,
 * OnTouchMoved and OnTouchEnded, which record its progress in TouchState and TouchSubState;
 * observers read those two fields when notified, and they are reset after the end. Binding an
 * entry rebuilds the set of watched buttons, whose events pass the same permission checks as
 * touches before being forwarded. Start builds the touch component from the stored settings, so
 * setters called earlier only store their value. OnDestroy detaches observers in both directions
 * before letting go of the touch component and references.
 */
#include "framework/flow_ui/scrolling/ItemContainer.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/BaseItemController.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Tamsel::UI::Scrollers {

ItemContainer::ItemContainer() = default;
ItemContainer::~ItemContainer() = default;

// --- Bound entry and owner --------------------------------------------------------

ScrollDataItem* ItemContainer::GetScrollDataItem() const { return _scrollDataItem.get(); }

// Both hooks run before the assignment, so an override calling GetScrollDataItem still gets the
// old entry; OnScrollDataItemChanged is skipped when unbinding with null. The buttons are
// collected again even when the entry is unchanged, because its displayed object may hold
// different ones by now.
void ItemContainer::SetScrollDataItem(ScrollDataItem* value) {
    ScrollDataItem* old = _scrollDataItem.get();
    if (value != old) {
        if (value != nullptr) OnScrollDataItemChanged(value);
        OnItemChanged(old, value);
        _scrollDataItem = value;
    }
    WatchEntryButtons();
}

// Stops observing the previous buttons before the list is cleared, since the list is the record of
// where this container is registered. With no entry or no displayed object the list stays empty.
void ItemContainer::WatchEntryButtons() {
    for (const auto& subject : SubjectsList)
        if (Patterns::Observer::Subject* watched = subject.get()) watched->UnregisterObserver(this);
    SubjectsList.clear();  // keeps its storage: rebinding while scrolling allocates nothing
    const ScrollDataItem* entry = _scrollDataItem.get();
    const Engine::GameObject* shown = entry != nullptr ? entry->ToBeDisplayed.get() : nullptr;
    if (shown == nullptr) return;
    shown->VisitHierarchy(true, [this](const Engine::GameObject& node) {
        for (const auto& component : node.components()) {
            auto* button = dynamic_cast<UIButton*>(component.get());
            if (button == nullptr || button->IsDestroyed()) continue;
            bool listed = false;
            // A button already in the list is not added again, so the loop below registers with it
            // once.
            for (const auto& subject : SubjectsList) listed = listed || subject.get() == button;
            if (!listed) SubjectsList.emplace_back(button);
        }
        return true;
    });
    for (const auto& subject : SubjectsList)
        if (Patterns::Observer::Subject* watched = subject.get()) watched->RegisterObserver(this);
}

BaseItemController* ItemContainer::ScrollController() const { return _scrollController.get(); }

// The old controller is detached first, so at most one controller set here observes the container,
// and setting the same one again leaves a single registration. Null only detaches.
void ItemContainer::SetScrollController(BaseItemController* controller) {
    if (BaseItemController* old = _scrollController.get()) UnregisterObserver(old);
    _scrollController = controller;
    if (controller != nullptr) RegisterObserver(controller);
}

void ItemContainer::SetTouchPriority(Input::TouchPriority priority) {
    _touchPriority = priority;
    if (TouchableComponent) TouchableComponent->RegisterTouchComponent(priority);
}

// Swallowing is the inverse of detection: when buttons inside the entry are to be detected, the
// container must let the touch through to them.
void ItemContainer::SetDetectButtons(bool value) {
    _detectButtons = value;
    if (TouchableComponent) TouchableComponent->GetTouchHandler().SwallowsTouches = !value;
}

void ItemContainer::AssignItemAsScrollDataItemChild() {
    ScrollDataItem* entry = _scrollDataItem.get();
    Engine::GameObject* item = Item.get();
    if (entry != nullptr && item != nullptr) item->transform()->SetParent(entry->transform(), true);
}

// --- Permissions ------------------------------------------------------------------

bool ItemContainer::CanTouchStart() const {
    // A container that is already being dragged refuses a new start until OnTouchEnded has reset
    // its state.
    if (IsAnimating || TouchState == ItemContainerTouchStates::TouchMove) return false;
    const BaseItemController* controller = _scrollController.get();
    if (controller == nullptr || !controller->IsItemControllerMoved()) return true;
    return controller->AllowInputOnControllerMove();
}

// Unlike CanTouchStart this does not test TouchState, because a drag already in TouchMove must be
// able to go on.
bool ItemContainer::CanTouchMove() const {
    if (IsAnimating) return false;
    const BaseItemController* controller = _scrollController.get();
    if (controller == nullptr || !controller->IsItemControllerMoved()) return true;
    return controller->AllowInputOnControllerMove();
}

// Stricter than the other two: AllowInputOnControllerMove is not consulted, so while the content
// moves a release is never a tap, even if the controller allowed the start.
bool ItemContainer::CanTouchEnd() const {
    if (IsAnimating) return false;
    const BaseItemController* controller = _scrollController.get();
    return controller == nullptr || !controller->IsItemControllerMoved();
}

// True for a press that has neither become a move nor been counted as a tap yet.
bool ItemContainer::IsTapping() const {
    return TouchState == ItemContainerTouchStates::TouchStart &&
           TouchSubState == ItemContainerTouchSubStates::TouchFail;
}

// --- Touches ------------------------------------------------------------------------

Engine::Camera* ItemContainer::Camera() const { return AssignedCamera.get(); }

// Adds offsets instead of storing the old pose, so whatever else moves the container during the
// press is kept when RemoveTapFeedback subtracts them. The flag stops the offsets from being added
// twice.
void ItemContainer::ApplyTapFeedback() {
    if (_detectButtons || m_FeedbackApplied) return;
    Engine::Transform* t = transform();
    t->setPosition(t->position() + FeedbackPositionOffset);
    t->setLocalScale(t->localScale() + FeedbackScaleOffset);
    m_FeedbackApplied = true;
}

void ItemContainer::RemoveTapFeedback() {
    if (!m_FeedbackApplied || _detectButtons || IsDestroyed()) return;
    Engine::Transform* t = transform();
    t->setPosition(t->position() - FeedbackPositionOffset);
    t->setLocalScale(t->localScale() - FeedbackScaleOffset);
    m_FeedbackApplied = false;
}

bool ItemContainer::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    if (TouchState == ItemContainerTouchStates::TouchStart) {
        // A second finger on a container already pressed: this touch can no longer be a tap.
        m_OtherFingerLanded = true;
        return false;
    }
    if (!CanTouchStart()) return false;
    TouchState = ItemContainerTouchStates::TouchStart;
    m_OtherFingerLanded = false;
    // Read before ApplyTapFeedback shifts the container, so OffSet does not include the feedback
    // offset.
    const Engine::Vector3 position = transform()->position();
    if (const Engine::Camera* camera = Camera()) {
        const Engine::Vector2 at = touchEvent.Position;
        LastTouchedPosition = camera->ScreenToWorldPoint({at.x, at.y, 0.0f});
        ScreenPoint = camera->WorldToScreenPoint(position);
        // The finger is projected at the container's own depth, ScreenPoint.z, so that OffSet is
        // the distance from the grabbed point to the container's position in the same plane.
        OffSet = position - camera->ScreenToWorldPoint({at.x, at.y, ScreenPoint.z});
    }
    CurrentTouchedPosition = LastTouchedPosition;
    m_TouchBeginPosition = touchEvent.Position;
    ApplyTapFeedback();
    NotifyObservers();
    return true;
}

void ItemContainer::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    // The first move event ends the feedback, even when the finger stays below the threshold and
    // the touch can still become a tap.
    RemoveTapFeedback();
    float measure = 0.0f;
    if (MoveThreshold > 0.0f) {
        const float width = static_cast<float>(std::max(1, Engine::Screen::width()));
        const float height = static_cast<float>(std::max(1, Engine::Screen::height()));
        const Engine::Vector2 delta = m_TouchBeginPosition - touchEvent.Position;
        // The average of the two travelled screen fractions: on a 1000 x 2000 screen, moving 100
        // pixels on both axes gives (0.1 + 0.05) / 2 = 0.075, which passes a threshold of 0.05. A
        // swipe along one axis counts only half its fraction.
        measure = (std::fabs(delta.x) / width + std::fabs(delta.y) / height) / 2.0f;
    }
    // The comparison is strict: with a threshold of 0 the measure stays 0 and this never starts a
    // move. Once in TouchMove, bringing the finger back does not make the touch a tap again.
    if (CanTouchMove() && measure > MoveThreshold) {
        TouchState = ItemContainerTouchStates::TouchMove;
        if (const Engine::Camera* camera = Camera())
            CurrentTouchedPosition = camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    }
}

void ItemContainer::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    RemoveTapFeedback();
    if (const Engine::Camera* camera = Camera())
        CurrentTouchedPosition = camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    // A touch the touch system cancelled is never a tap.
    if (CanTouchEnd() && touchEvent.Phase != Engine::TouchPhase::Canceled) CheckEndTapAction(touchEvent);
    // Set only after the tap check, because IsTapping needs the state to be TouchStart still.
    TouchState = ItemContainerTouchStates::TouchEnd;
    if (touchEvent.Phase == Engine::TouchPhase::Canceled) TouchSubState = ItemContainerTouchSubStates::TouchFail;
    // Holding the anchor in a local keeps it readable after the notification, even if the
    // container itself is gone.
    const std::shared_ptr<Engine::ObjectAnchor> alive = Anchor();
    NotifyObservers();
    if (alive->object == nullptr) return;  // a listener destroyed the container
    // Must follow the notification, as observers tell a tap from a plain release by TouchSubState.
    ResetTouchStates();
}

// Counts a tap only if the ending finger is among the handler's claimed touches and its recorded
// hits include this container's own collider.
void ItemContainer::CheckEndTapAction(const Input::TouchEvent& touchEvent) {
    if (Input::TouchManager::IsInstanceNull() || !TouchableComponent) return;
    if (!IsTapping()) return;
    if (m_OtherFingerLanded) return;
    const Input::TouchManager* manager = Input::TouchManager::Instance();
    const auto& hitLists = manager->PreviousTouchHits();
    const Engine::GameObject* self = gameObject();
    bool tapped = false;
    for (const auto& [fingerId, claimed] : TouchableComponent->GetTouchHandler().ClaimedTouches) {
        (void)claimed;
        const auto found = hitLists.find(fingerId);
        if (found == hitLists.end()) continue;
        for (const Input::TouchHit& hit : found->second) {
            const Engine::Transform* collider = hit.ColliderTransform();
            if (collider == nullptr || collider->gameObject() != self) continue;
            // Returning here discards a match found earlier in the loop: if finger 1 ends over the
            // container while claimed finger 2 also hits it, there is no tap, whichever is visited
            // first. For this reason the sound and sub-state wait until after the loop.
            if (fingerId != touchEvent.FingerId) return;  // another finger rests on the container
            tapped = true;
        }
    }
    if (!tapped) return;
    PlayTapSFX();
    TouchSubState = ItemContainerTouchSubStates::TouchTap;
}

void ItemContainer::PlayTapSFX() {
    if (SfxTap == nullptr) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySFX(SfxTap);
}

// TouchFail doubles as the resting value of both fields; IsTapping relies on the sub-state being
// back there at the next press.
void ItemContainer::ResetTouchStates() {
    TouchState = ItemContainerTouchStates::TouchFail;
    TouchSubState = ItemContainerTouchSubStates::TouchFail;
    m_OtherFingerLanded = false;
}

// --- Buttons inside the entry ---------------------------------------------------------

void ItemContainer::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    if (!_detectButtons) return;
    auto* button = dynamic_cast<UIButton*>(subject);
    // The pointer form of any_cast yields null for another type instead of throwing, so
    // notifications without a button state are ignored.
    const auto* state = std::any_cast<Input::ButtonComponentState>(&args);
    if (button == nullptr || state == nullptr) return;
    // Each button event needs the permission of the matching touch step. If the content moves and
    // the controller allows input, ButtonDown and ButtonUp pass, but ButtonFire is refused and the
    // button is cancelled.
    bool passes = false;
    switch (*state) {
        case Input::ButtonComponentState::ButtonDown:
            passes = CanTouchStart();
            break;
        case Input::ButtonComponentState::ButtonUp:
            passes = CanTouchMove();
            break;
        case Input::ButtonComponentState::ButtonFire:
            passes = CanTouchEnd();
            break;
        case Input::ButtonComponentState::ButtonCancel:
            // A cancel is passed on without a check, so one reported as a result of CancelButton
            // below cannot lead to another cancel.
            passes = true;
            break;
        case Input::ButtonComponentState::ButtonIdle:
            return;
    }
    if (!passes) {
        button->CancelButton();
        return;
    }
    // The button goes along as the argument, while the touch steps notify without one; this lets
    // the controller tell the two apart.
    NotifyObservers(button);
}

// --- Life cycle -----------------------------------------------------------------------

void ItemContainer::Start() {
    for (const auto& subject : SubjectsList)
        if (Patterns::Observer::Subject* watched = subject.get()) watched->RegisterObserver(this);
    // The GUI camera is only a fallback; a camera assigned beforehand is kept.
    if (AssignedCamera.get() == nullptr)
        if (Cameras::CameraManager* cameras = Cameras::CameraManager::Instance()) AssignedCamera = cameras->GUICamera();
    TouchableComponent = std::make_unique<Input::TouchableComponent>(this, !_detectButtons);
    TouchableComponent->RegisterTouchComponent(_touchPriority);
    Input::TouchHandler& handler = TouchableComponent->GetTouchHandler();
    handler.SwallowsTouches = !_detectButtons;
    handler.HandleMultipleTouch = _handleMultipleTouch;
}

void ItemContainer::OnDestroy() {
    for (const auto& subject : SubjectsList)
        if (Patterns::Observer::Subject* watched = subject.get()) watched->UnregisterObserver(this);
    SubjectObserver::OnDestroy();
    StopAllCoroutines();
    // The controller is detached before the touches are cancelled, so it hears nothing that
    // cancelling may trigger.
    if (BaseItemController* controller = _scrollController.get()) UnregisterObserver(controller);
    // Cleared first so that a RemoveTapFeedback call during the cancelling returns without
    // touching the transform.
    m_FeedbackApplied = false;
    if (TouchableComponent) {
        // The handler is reached through the component, so cancelling and unregistering have to
        // come before the reset.
        TouchableComponent->GetTouchHandler().CancelAllTouches();
        TouchableComponent->UnregisterTouchComponent();
        TouchableComponent.reset();
    }
    _scrollController = nullptr;
    _scrollDataItem = nullptr;
    Item = nullptr;
    AssignedCamera = nullptr;
}

void ItemContainer::OnItemChanged(ScrollDataItem*, ScrollDataItem*) {}
void ItemContainer::OnScrollDataItemChanged(ScrollDataItem*) {}

// The strings are the field names, separate from the C++ member names, so renaming a member does
// not require changing its string. The table points at the members directly and bypasses the
// setters; Start is what hands the touch settings to the handler.
void ItemContainer::DescribeFields(Engine::FieldTable<ItemContainer>& fields) {
    fields.Field("SfxTouchBegin", &ItemContainer::SfxTouchBegin);
    fields.Field("SfxTouchEnded", &ItemContainer::SfxTouchEnded);
    fields.Field("SfxTap", &ItemContainer::SfxTap);
    fields.Field("IsVertical", &ItemContainer::IsVertical);
    fields.Field("ItemID", &ItemContainer::ItemID);
    fields.Field("AssignedCamera", &ItemContainer::AssignedCamera);
    fields.Field("MoveThreshold", &ItemContainer::MoveThreshold);
    fields.Field("_detectButtons", &ItemContainer::_detectButtons);
    fields.Field("_touchPriority", &ItemContainer::_touchPriority);
    fields.Field("_handleMultipleTouch", &ItemContainer::_handleMultipleTouch);
    fields.Field("FeedbackPositionOffset", &ItemContainer::FeedbackPositionOffset);
    fields.Field("FeedbackScaleOffset", &ItemContainer::FeedbackScaleOffset);
}

}  // namespace Tamsel::UI::Scrollers
