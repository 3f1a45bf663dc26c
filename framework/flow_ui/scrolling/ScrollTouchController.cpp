/*
 * Turns raw touch events into a state, a sub state and a drag position that the list controller
 * reads back through the pointer it is handed. A touch-down records reference points, each move is
 * measured against them, and the end reports once before the states fall back to TouchFail. Moves
 * depend on the values stored at touch-down, so the three handlers must run in that order. Start
 * supplies the camera and registers for touches, and OnDestroy undoes the registration.
 */
#include "framework/flow_ui/scrolling/ScrollTouchController.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/scrolling/BaseItemController.h"

namespace Tamsel::UI::Scrollers {

ScrollTouchController::ScrollTouchController() = default;
ScrollTouchController::~ScrollTouchController() = default;

// Without a controller the list counts as horizontal.
bool ScrollTouchController::IsVerticalList() const {
    const BaseItemController* controller = ScrollItemController.get();
    return controller != nullptr && controller->IsVertical;
}

// --- Touches ------------------------------------------------------------------------

bool ScrollTouchController::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    // Refuses the touch while an item is being dragged or when the list has no containers; the
    // stored states and points then stay as they were.
    BaseItemController* controller = ScrollItemController.get();
    if (controller != nullptr && (controller->IsItemContainerDragged() || controller->ItemContainerCount() == 0))
        return false;
    TouchState = ScrollTouchStates::TouchStart;
    TouchSubState = ScrollTouchSubStates::TouchFail;
    const Engine::Vector3 position = transform()->position();
    DragPositionOffset = position;
    if (const Engine::Camera* camera = AssignedCamera.get()) {
        const Engine::Vector2 at = touchEvent.Position;
        // Two depths are in play: this point lies at depth 0 and serves to measure travel, while
        // OffSet is taken at the surface's own depth. ScreenPoint must be set before OffSet, which
        // uses its z.
        LastTouchedPosition = camera->ScreenToWorldPoint({at.x, at.y, 0.0f});
        ScreenPoint = camera->WorldToScreenPoint(position);
        OffSet = position - camera->ScreenToWorldPoint({at.x, at.y, ScreenPoint.z});
    }
    return controller != nullptr && controller->OnTouchStart(this);
}

void ScrollTouchController::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    BaseItemController* controller = ScrollItemController.get();
    // An item drag takes precedence over scrolling. The sub state falls to TouchFail, yet the list
    // is still told of the move.
    if (controller != nullptr && controller->IsItemContainerDragged()) {
        TouchSubState = ScrollTouchSubStates::TouchFail;
        controller->OnTouchMoved(this);
        return;
    }
    const Engine::Camera* camera = AssignedCamera.get();
    if (camera == nullptr) return;
    const Engine::Vector2 at = touchEvent.Position;
    const Engine::Vector3 onPlane = camera->ScreenToWorldPoint({at.x, at.y, 0.0f});
    const Engine::Vector3 atDepth = camera->ScreenToWorldPoint({at.x, at.y, ScreenPoint.z});
    // The travel is scaled, not the finger's position, so the drag starts from where the surface
    // stood. With the surface at x 100 and a touch at 120, OffSet.x is -20; a finger at 150 gives
    // 130 with a TouchFactor of 1, and 115 with 0.5 (taking x as equal at both depths).
    DragPositionOffset.x = OffSet.x + LastTouchedPosition.x + (atDepth.x - LastTouchedPosition.x) * TouchFactor;
    DragPositionOffset.y = OffSet.y + LastTouchedPosition.y + (atDepth.y - LastTouchedPosition.y) * TouchFactor;
    DragPositionOffset.z = transform()->position().z;
    // Once the finger has left the band the drag position still follows it, but the list hears no
    // further scroll moves, even if the finger comes back.
    if (controller == nullptr || TouchSubState == ScrollTouchSubStates::TouchOutside) return;
    if (DraggingOutsideCancels && !IsTouchInsideCollider(touchEvent)) {
        TouchSubState = ScrollTouchSubStates::TouchOutside;
        controller->OnTouchMoved(this);
        return;
    }
    // Uses the depth 0 point because LastTouchedPosition was taken at that depth too.
    const Engine::Vector3 travel = onPlane - LastTouchedPosition;
    const float length = travel.magnitude();
    // The length check avoids dividing by almost zero; a finger that has not moved gets a zero
    // direction and leaves at the test below.
    const Engine::Vector3 direction = length > 0.00001f ? travel / length : Engine::Vector3::zero;
    const bool vertical = IsVerticalList();
    // A move exactly across the scroll axis never scrolls.
    if (vertical ? direction.y == 0.0f : direction.x == 0.0f) return;
    const float distance = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    // The distance covers both axes, while the tolerance is the one for the scroll axis. With a
    // tolerance of 10, a travel of (6, 8) is exactly 10 and does not scroll yet; (6, 9) is about
    // 10.8 and does.
    if (distance <= (vertical ? DragDeltaTolerance.y : DragDeltaTolerance.x)) return;
    TouchState = ScrollTouchStates::TouchMove;
    TouchSubState = ScrollTouchSubStates::TouchScroll;
    controller->OnTouchMoved(this);
}

void ScrollTouchController::OnTouchEnded(const Input::TouchEvent&) {
    TouchState = ScrollTouchStates::TouchEnd;
    // The anchor is held by a local shared pointer, so it can still be read if OnTouchEnd destroys
    // this object. No member may be touched after that call until the check has passed.
    const std::shared_ptr<Engine::ObjectAnchor> alive = Anchor();
    // The list sees TouchEnd together with the sub state of the last move, which tells it whether
    // the touch was a scroll; hence the reset comes afterwards.
    if (BaseItemController* controller = ScrollItemController.get()) controller->OnTouchEnd(this);
    if (alive->object == nullptr) return;  // a listener destroyed the list
    TouchState = ScrollTouchStates::TouchFail;
    TouchSubState = ScrollTouchSubStates::TouchFail;
}

bool ScrollTouchController::IsTouchInsideCollider(const Input::TouchEvent& touchEvent) const {
    const Engine::Collider* collider = GetComponent<Engine::Collider>();
    const Engine::Camera* camera = AssignedCamera.get();
    if (collider == nullptr || camera == nullptr) return true;  // no band to leave
    const Engine::Bounds bounds = collider->bounds();
    const Engine::Vector3 low = camera->WorldToScreenPoint(bounds.min());
    const Engine::Vector3 high = camera->WorldToScreenPoint(bounds.max());
    // The band runs across the scroll axis, so a vertical list tests x and ignores y. If its
    // collider spans 100 to 500 on screen, a touch at x 500 is still inside and one at 501 is
    // outside.
    const int across = IsVerticalList() ? 0 : 1;
    const float value = touchEvent.Position[across];
    // The projected corners are sorted first, since the world minimum need not give the smaller
    // screen value.
    return value >= std::min(low[across], high[across]) && value <= std::max(low[across], high[across]);
}

void ScrollTouchController::CancelTouches() {
    if (TouchComponent) TouchComponent->GetTouchHandler().CancelAllTouches();
}

// --- Life cycle -------------------------------------------------------------------------

void ScrollTouchController::Awake() {
    if (BaseItemController* controller = ScrollItemController.get()) RegisterObserver(controller);
}

void ScrollTouchController::Start() {
    // A camera already assigned is kept. If none is found either, OnTouchMoved returns before it
    // computes a drag position.
    if (AssignedCamera.get() == nullptr)
        if (Cameras::CameraManager* cameras = Cameras::CameraManager::Instance()) AssignedCamera = cameras->GUICamera();
    RegisterTouchComponent();
}

// The controller's priority is read only at this moment, so a later change of TouchPriority needs
// a new registration. The same holds for the two flags copied into the handler.
void ScrollTouchController::RegisterTouchComponent() {
    const BaseItemController* controller = ScrollItemController.get();
    TouchComponent = std::make_unique<Input::TouchableComponent>(this, false);
    TouchComponent->RegisterTouchComponent(controller != nullptr ? controller->TouchPriority
                                                                 : Input::TouchPriority::Interface6);
    Input::TouchHandler& handler = TouchComponent->GetTouchHandler();
    handler.SwallowsTouches = false;
    handler.HandleMultipleTouch = HandleMutipleTouch;
    handler.ShouldCancelPreviousTouches = CancelPreviousTouches;
}

void ScrollTouchController::UnregisterTouchComponent() {
    // Makes a repeated call harmless, for instance when the component was unregistered before
    // OnDestroy.
    if (!TouchComponent) return;
    TouchComponent->UnregisterTouchComponent();
    TouchComponent.reset();
}

void ScrollTouchController::OnDestroy() {
    BaseTouchable::OnDestroy();
    UnregisterTouchComponent();
    ScrollItemController = nullptr;
    AssignedCamera = nullptr;
}

// Lists settings and references only; the state of a running touch, such as OffSet or TouchState,
// is left out.
void ScrollTouchController::DescribeFields(Engine::FieldTable<ScrollTouchController>& fields) {
    fields.Field("ScrollItemController", &ScrollTouchController::ScrollItemController);
    fields.Field("DraggingOutsideCancels", &ScrollTouchController::DraggingOutsideCancels);
    fields.Field("AssignedCamera", &ScrollTouchController::AssignedCamera);
    fields.Field("HandleMutipleTouch", &ScrollTouchController::HandleMutipleTouch);
    fields.Field("CancelPreviousTouches", &ScrollTouchController::CancelPreviousTouches);
    fields.Field("DragDeltaTolerance", &ScrollTouchController::DragDeltaTolerance);
    fields.Field("TouchFactor", &ScrollTouchController::TouchFactor);
}

}  // namespace Tamsel::UI::Scrollers
