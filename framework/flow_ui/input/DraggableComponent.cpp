/*
 * Drags a node by converting screen positions to world points at the depth the node had when the
 * finger landed. The begin phase stores that depth and an offset, and each move rebuilds the
 * position from them, so begin must succeed before moves make sense. The owner hears of a move
 * after the node has been placed.
 */
#include "framework/flow_ui/input/DraggableComponent.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Input {

namespace {

Engine::Component* RequireComponent(ITouchable* owner) {
    if (owner == nullptr) throw ArgumentNullException("owner");
    return dynamic_cast<Engine::Component*>(owner);
}

}  // namespace

// The main camera is looked up once, at construction; a later change of main camera does not reach
// this component.
DraggableComponent::DraggableComponent(ITouchable* owner) : DraggableComponent(owner, Engine::Camera::main()) {}

DraggableComponent::DraggableComponent(ITouchable* owner, Engine::Camera* camera)
    : BaseTouchComponent(RequireComponent(owner)), AssignedCamera(camera), DraggableObj(owner) {
    _touchHandler.SwallowsTouches = true;
    _touchHandler.HandleMultipleTouch = false;
}

bool DraggableComponent::FingerBegin(const TouchEvent& touchEvent) {
    if (!_touchHandler.ClaimedTouches.empty()) return false;
    if (!IsOwnerAlive() || Owner() == nullptr || AssignedCamera.get() == nullptr) return false;
    // OnTouchBegan may destroy the owner, so the token is checked before any member is used again.
    const std::weak_ptr<const void> alive = LifeToken();
    if (!DraggableObj->OnTouchBegan(touchEvent)) return false;
    if (alive.expired()) return false;
    // Fetched again because the callback may have removed the node or the camera.
    Engine::GameObject* node = Owner();
    Engine::Camera* camera = AssignedCamera.get();
    if (node == nullptr || camera == nullptr) return false;

    const Engine::Vector3 position = node->transform()->position();
    _screenPoint = camera->WorldToScreenPoint(position);
    const Engine::Vector3 finger =
        camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, _screenPoint.z});
    const DragAxisMask mask = MaskOf(_axis);
    // Free axes keep node minus finger, locked axes the node's own coordinate. On XAxis, node (5,
    // 2, 0) and finger (4, 1, 0) store (1, 2, 0); moving the finger to (7, 9, 0) places the node
    // at (8, 2, 0).
    _offSet = position;
    if (mask.x) _offSet.x -= finger.x;
    if (mask.y) _offSet.y -= finger.y;
    if (mask.z) _offSet.z -= finger.z;
    return true;
}

void DraggableComponent::SetPosition(Engine::Vector3 screenPoint) {
    Engine::GameObject* node = Owner();
    Engine::Camera* camera = AssignedCamera.get();
    if (node == nullptr || camera == nullptr) return;
    // Uses the depth stored at the start, so the drag stays at one distance from the camera.
    const Engine::Vector3 finger = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, _screenPoint.z});
    const DragAxisMask mask = MaskOf(_axis);
    Engine::Vector3 position = _offSet;
    if (mask.x) position.x += finger.x;
    if (mask.y) position.y += finger.y;
    if (mask.z) position.z += finger.z;
    node->transform()->setPosition(position);
}

void DraggableComponent::FingerMove(const TouchEvent& touchEvent) {
    SetPosition({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    if (IsOwnerAlive()) DraggableObj->OnTouchMoved(touchEvent);
}

void DraggableComponent::FingerEnd(const TouchEvent& touchEvent) {
    if (IsOwnerAlive()) DraggableObj->OnTouchEnded(touchEvent);
}

void DraggableComponent::FingerCancel(const TouchEvent& touchEvent) {
    // ITouchable has no cancel call, so a cancel is reported as an end; the node stays where the
    // last move put it.
    if (IsOwnerAlive()) DraggableObj->OnTouchEnded(touchEvent);
}

}  // namespace Tamsel::Input
