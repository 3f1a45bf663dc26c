// The touch pattern of a node dragged under the finger: on the first finger
// it records the node's screen depth and the offset between finger and node
// through its camera, and on every move places the node so that offset is
// kept, along the chosen world axes only. Swallows; one finger at a time.
#pragma once

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/input/BaseTouchComponent.h"
#include "framework/flow_ui/input/TouchComponentEnums.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Tamsel::Input {

class DraggableComponent : public BaseTouchComponent {
public:
    /// Drags through the scene's main camera. The owner must be a scene
    /// component; ArgumentNullException "owner" for none.
    explicit DraggableComponent(ITouchable* owner);
    /// Drags through the given camera.
    DraggableComponent(ITouchable* owner, Engine::Camera* camera);

    DragAxis Axis() const { return _axis; }
    void SetAxis(DragAxis axis) { _axis = axis; }

    Engine::Ref<Engine::Camera> AssignedCamera;  // projects between the screen and the world
    ITouchable* DraggableObj = nullptr;          // the owner

    /// Places the owner's node under the screen point at the drag's depth
    /// (the point's z is ignored), keeping the offset, on the axes of Axis.
    void SetPosition(Engine::Vector3 screenPoint);

    bool FingerBegin(const TouchEvent& touchEvent) override;
    void FingerCancel(const TouchEvent& touchEvent) override;
    void FingerEnd(const TouchEvent& touchEvent) override;
    void FingerMove(const TouchEvent& touchEvent) override;

private:
    DragAxis _axis = DragAxis::AllAxis;
    Engine::Vector3 _offSet;       // node minus finger on the dragged axes, the node's own values elsewhere
    Engine::Vector3 _screenPoint;  // the node's screen point at the start; z is the depth
};

}  // namespace Tamsel::Input
