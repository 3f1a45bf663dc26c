/*
 * Chooses what the track camera does by writing targets, speed limits and flags to the shared
 * Camera3DManager, which does the actual moving. In a frame the states write first and the manager
 * steps the camera afterwards. Following gives way to dragging through OnDragBegin, but only after
 * the camera has arrived at the car. The drag state receives touches even while another state is
 * current, so a pinch can also leave the zoomed-out view. What a state leaves in the manager stays
 * there for the next one, so look-at and ride objects are cleared when their state ends.
 */
#include "framework/tracks/camera3d/CameraStates.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/core/patterns/gameevents/GameEvents.h"
#include "framework/tracks/utilities/GameEvent.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/PlayerManager.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks::Camera3D::Context {

// The base call must come first: it runs the states' late step, which writes this frame's targets.
// Stepping the camera before it would chase the car's position from the frame before.
void CameraContext::LateUpdate() {
    Patterns::States::Context::LateUpdate();
    if (Camera3DManager* manager = Camera3DManager::Instance()) manager->UpdateCamera();
}

// --- CameraState -------------------------------------------------------------------------

void CameraContext::DescribeFields(Engine::FieldTable<CameraContext>& f) { f.Field("States", &CameraContext::States); }

void CameraState::DescribeFields(Engine::FieldTable<CameraState>& f) {
    f.Field("CameraStateId", &CameraState::CameraStateId);
    f.Field("NextStateID", &CameraState::NextStateID);
}

// Copies the configured id into the id the state machine works with. Overrides of Awake must call
// this, since CurrentStateIdOfContext returns StateId and the touch code compares it with the
// StateId values.
void CameraState::Awake() { StateId = CameraStateId; }

// The cast leaves m_CameraContext null when the owning context is of another type.
void CameraState::Start() {
    Patterns::Observer::SubjectObserver::Start();
    m_CameraContext = dynamic_cast<CameraContext*>(CurrentContext());
}

void CameraState::OnBegin() { State::OnBegin(); }
void CameraState::OnEnd() { State::OnEnd(); }

std::string CameraState::CurrentStateIdOfContext() const {
    const Patterns::States::Context* context = CurrentContext();
    const Patterns::States::State* current = context != nullptr ? context->CurrentState() : nullptr;
    return current != nullptr ? current->StateId : std::string();
}

// --- FollowState ---------------------------------------------------------------------------

void FollowState::DescribeFields(Engine::FieldTable<FollowState>& f) {
    f.Field("Target", &FollowState::Target);
    f.Field("FollowRotation", &FollowState::FollowRotation);
    f.Field("FollowDistance", &FollowState::FollowDistance);
    f.Field("FollowDistanceLerpVelocityMultiplier", &FollowState::FollowDistanceLerpVelocityMultiplier);
    f.Field("RotationTarget", &FollowState::RotationTarget);
    f.Field("TargetDistance", &FollowState::TargetDistance);
}

// Without a configured RotationTarget a helper object is made under this one, and TargetDistance
// starts equal to FollowDistance so that no zoom runs at first. With one configured, both
// distances keep their own values and UpdateState eases between them.
void FollowState::Awake() {
    CameraState::Awake();
    if (RotationTarget) return;
    TargetDistance = FollowDistance;
    RotationTarget = Engine::GameObject::Create("RotationTarget", transform());
}

// Finds the drag state by id to hear about touches. If the context has none, or it is of another
// type, following works but never hands over to dragging.
void FollowState::Start() {
    CameraState::Start();
    Patterns::States::Context* context = CurrentContext();
    m_DragState =
        context != nullptr ? dynamic_cast<DragState*>(context->GetState(StateId::DragState.Value())) : nullptr;
    if (DragState* drag = m_DragState.get()) drag->OnDragBegin.Add({this, &FollowState::OnDragBegin});
}

// Both events hold a pointer to this object, so the handlers have to be removed before it goes
// away.
void FollowState::OnDestroy() {
    if (DragState* drag = m_DragState.get()) drag->OnDragBegin.Remove({this, &FollowState::OnDragBegin});
    if (Camera3DManager* manager = Manager()) manager->OnTargetReached.Remove({this, &FollowState::OnTargetReached});
    CameraState::OnDestroy();
}

// Starts a glide to the car with snapping off and wider speed limits. OnTargetReached empties
// itself once raised, so the handler is added again on each entry. UpdateTarget runs here so that
// the move has its target at once.
void FollowState::OnBegin() {
    CameraState::OnBegin();
    Camera3DManager* manager = Manager();
    if (manager == nullptr) return;
    manager->SetSnapToPosition(false);
    manager->OnTargetReached.Add({this, &FollowState::OnTargetReached});
    manager->SetMinVelocity(FollowMinVelocity);
    manager->SetMaxVelocity(FollowMaxVelocity);
    UpdateTarget();
}

// Needed when the state ends before the camera arrives: the handler would otherwise switch
// snapping on during another state's move.
void FollowState::OnEnd() {
    if (Camera3DManager* manager = Manager()) manager->OnTargetReached.Remove({this, &FollowState::OnTargetReached});
    CameraState::OnEnd();
}

void FollowState::UpdateTarget() {
    Camera3DManager* manager = Manager();
    if (manager == nullptr || !RotationTarget) return;
    // The car found here is kept in Target, so the search runs again only while Target is empty.
    if (!Target) {
        // No players yet (or none with a car): nothing to follow this frame.
        Vehicle::PlayerManager* players = Vehicle::PlayerManager::Instance();
        Vehicle::Player* first = players != nullptr ? players->FirstPlayer() : nullptr;
        if (first != nullptr && first->Vehicle() != nullptr) Target = first->Vehicle()->gameObject();
    }
    if (!Target) return;
    Engine::Transform* rotation = RotationTarget->transform();
    const Engine::Vector3 target = Target->transform()->position();
    // The rotation is set first because forward() on the next line depends on it. The helper
    // starts at the car and is then pushed back along its forward: with the car at (0, 0, 0), a
    // forward of (0, 0, 1) and a distance of 20, the camera target is (0, 0, -20).
    rotation->SetPositionAndRotation(target, Engine::Quaternion::Euler(FollowRotation));
    rotation->setPosition(target - rotation->forward() * FollowDistance);
    manager->SetCameraPositionTarget(rotation->position());
    manager->SetCameraLookAtTarget(target);
}

// Eases by a share of the remaining gap: at 0.02 s a frame and a multiplier of 3 the share is
// 0.06, so 10 moves toward 20 as 10.6 first. The clamp to 1 keeps a long frame from overshooting.
void FollowState::UpdateState() {
    if (FollowDistance == TargetDistance) return;
    const float fraction = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * FollowDistanceLerpVelocityMultiplier);
    FollowDistance = Engine::Mathf::Lerp(FollowDistance, TargetDistance, fraction);
}

void FollowState::LateUpdateState() { UpdateTarget(); }

// Arrival turns snapping on, which is also the condition OnDragBegin checks.
void FollowState::OnTargetReached() {
    if (Camera3DManager* manager = Manager()) manager->SetSnapToPosition(true);
}

// A touch during the glide is ignored, as snapping is still off. Otherwise the state marks itself
// done and names the drag state as its successor.
void FollowState::OnDragBegin() {
    Camera3DManager* manager = Manager();
    if (manager == nullptr || !manager->SnapToPosition()) return;
    NextStateID = StateId::DragState.Value();
    IsDone = true;
}

// --- The move states -----------------------------------------------------------------------

void ZoomOutState::DescribeFields(Engine::FieldTable<ZoomOutState>& f) {
    f.Field("ZoomOutPosition", &ZoomOutState::ZoomOutPosition);
    f.Field("ZoomOutLookAtTarget", &ZoomOutState::ZoomOutLookAtTarget);
}

// Either object may be unset, and then the manager keeps its previous target. Speed limits are not
// touched here, so those set by FollowState stay in force after a follow.
void ZoomOutState::OnBegin() {
    CameraState::OnBegin();
    Camera3DManager* manager = Manager();
    if (manager == nullptr) return;
    manager->SetSnapToPosition(false);
    if (ZoomOutPosition) manager->SetCameraPositionTarget(ZoomOutPosition->transform()->position());
    if (ZoomOutLookAtTarget) manager->SetCameraLookAtTarget(ZoomOutLookAtTarget->transform()->position());
}

void MoveToState::DescribeFields(Engine::FieldTable<MoveToState>& f) {
    f.Field("CameraTarget", &MoveToState::CameraTarget);
}

void MoveToState::OnBegin() {
    CameraState::OnBegin();
    Camera3DManager* manager = Manager();
    if (manager == nullptr) return;
    manager->SetSnapToPosition(false);
    if (CameraTarget.TargetPosition)
        manager->SetCameraPositionTarget(CameraTarget.TargetPosition->transform()->position());
    if (CameraTarget.TargetLookAt) manager->SetCameraLookAtTarget(CameraTarget.TargetLookAt->transform()->position());
}

// The base call starts the position move as usual; handing over the look-at object as well locks
// the view on it.
void MoveToNoLerpState::OnBegin() {
    MoveToState::OnBegin();
    if (Camera3DManager* manager = Manager()) manager->SetLookAtObject(CameraTarget.TargetLookAt.get());
}

// Clears the object so that the next state's look-at target counts again.
void MoveToNoLerpState::OnEnd() {
    if (Camera3DManager* manager = Manager()) manager->SetLookAtObject(nullptr);
    MoveToState::OnEnd();
}

void PiggyBackState::DescribeFields(Engine::FieldTable<PiggyBackState>& f) {
    f.Field("CameraTarget", &PiggyBackState::CameraTarget);
}

// Passes the objects themselves instead of their positions, so the manager can keep up with them
// as they move.
void PiggyBackState::OnBegin() {
    CameraState::OnBegin();
    Camera3DManager* manager = Manager();
    if (manager == nullptr) return;
    manager->SetSnapToPosition(false);
    manager->SetLookAtObject(CameraTarget.TargetLookAt.get());
    manager->SetPiggyBackObject(CameraTarget.TargetPosition.get());
}

void PiggyBackState::OnEnd() {
    if (Camera3DManager* manager = Manager()) {
        manager->SetLookAtObject(nullptr);
        manager->SetPiggyBackObject(nullptr);
    }
    CameraState::OnEnd();
}

// --- DragState -----------------------------------------------------------------------------

DragState::DragState() = default;
DragState::~DragState() = default;

void DragState::DescribeFields(Engine::FieldTable<DragState>& f) {
    f.Field("CameraBoundaries", &DragState::CameraBoundaries);
}

// Touches are not swallowed, so other receivers still get them, and multiple touch is on because a
// pinch needs finger 1 as well as finger 0.
void DragState::Awake() {
    CameraState::Awake();
    TouchableComponent = std::make_unique<Input::TouchableComponent>(this, false);
    TouchableComponent->RegisterTouchComponent(Input::TouchPriority::Low);
    Input::TouchHandler& handler = TouchableComponent->GetTouchHandler();
    handler.SwallowsTouches = false;
    handler.HandleMultipleTouch = true;
}

// Unregisters before the component is destroyed, so that the touch system is not left with a dead
// entry.
void DragState::OnDestroy() {
    if (TouchableComponent) TouchableComponent->UnregisterTouchComponent();
    TouchableComponent.reset();
    OnDragBegin.Clear();
    CameraState::OnDestroy();
}

// Measures in viewport units, so the pinch threshold does not depend on the screen's pixel size.
// On false, distance is left as it was.
bool DragState::PinchDistance(float& distance) const {
    auto a = Fingers.find(0);
    auto b = Fingers.find(1);
    if (a == Fingers.end() || b == Fingers.end()) return false;
    Camera3DManager* manager = Manager();
    const Engine::Camera* camera = manager != nullptr ? manager->Camera() : nullptr;
    if (camera == nullptr) return false;
    const Engine::Vector3 pa = camera->ScreenToViewportPoint({a->second.Position.x, a->second.Position.y, 0.0f});
    const Engine::Vector3 pb = camera->ScreenToViewportPoint({b->second.Position.x, b->second.Position.y, 0.0f});
    distance = Engine::Vector3::Distance(pa, pb);
    return true;
}

// Runs whichever state is current; raising OnDragBegin here is what lets FollowState hand over.
// The second finger sets the pinch's starting distance, and the stored screen position is where
// the first drag step measures from.
bool DragState::OnTouchBegan(const Input::TouchEvent& evt) {
    Fingers[evt.FingerId] = evt;
    float distance = 0.0f;
    if (evt.FingerId == 1 && PinchDistance(distance)) FingerInitialViewportDistance = distance;
    IsDragging = true;
    OnDragBegin.Invoke();
    ScreenLastPosition = {evt.Position.x, evt.Position.y, 0.0f};
    return true;
}

void DragState::OnTouchMoved(const Input::TouchEvent& evt) {
    Fingers[evt.FingerId] = evt;
    // Zoomed out, only the pinch below is handled; in other states that are not this one the move
    // is just recorded.
    if (!IsRunning && CurrentStateIdOfContext() != StateId::ZoomOutState.Value()) return;
    if (Fingers.size() >= 2) {
        // A pinch is read from fingers 0 and 1; without both down there is none.
        float d = 0.0f;
        if (!PinchDistance(d)) return;
        std::string next;
        if (d < FingerInitialViewportDistance) next = StateId::ZoomOutState.Value();
        if (d > FingerInitialViewportDistance) next = StateId::FollowState.Value();
        // A small change returns without moving the baseline, so a slow pinch adds up. From 0.30,
        // a distance of 0.33 does nothing, 0.36 goes to following and 0.24 to the zoomed-out view.
        // Past this line next is never empty, because equal distances return here.
        if (std::fabs(d - FingerInitialViewportDistance) <= PinchThreshold) return;
        const auto& event =
            next == StateId::ZoomOutState.Value() ? Utilities::GameEvent::OnZoomOut : Utilities::GameEvent::OnZoomIn;
        // The payload is a DragState pointer, so a listener has to any_cast to exactly that type.
        Patterns::GameEvents::GameEvents::Fire(event, std::any(this));
        FingerInitialViewportDistance = d;
        // Switches the context directly, since this state may not be the running one and could not
        // end itself.
        if (Patterns::States::Context* context = CurrentContext()) context->SetCurrentState(next);
        return;
    }
    if (!IsRunning) return;
    Camera3DManager* manager = Manager();
    if (manager == nullptr) return;
    const Engine::Vector3 w0 = manager->GetWorldPositionFromScreen(ScreenLastPosition, GroundHeight);
    const Engine::Vector3 screen{evt.Position.x, evt.Position.y, 0.0f};
    const Engine::Vector3 w1 = manager->GetWorldPositionFromScreen(screen, GroundHeight);
    ScreenLastPosition = screen;
    // Old point minus new point: a finger going from ground x 5 to x 8 moves the camera by -3,
    // which keeps the ground under the finger.
    const Engine::Vector3 delta = w0 - w1;
    const Engine::Vector3 clamped = ClampDeltaInBoundaries(manager->CameraPositionTarget() + delta, delta);
    MoveTargets(clamped);
    // The length check avoids normalizing a vector of almost no length.
    VelocityDirection = clamped.magnitude() > 1e-5f ? clamped.normalized() : Engine::Vector3::zero;
    // Still a distance per move here; OnTouchEnded turns it into a speed using the two times
    // below.
    VelocityMagnitude = clamped.magnitude();
    LastTime = CurrentTime;
    CurrentTime = Engine::Time::time();
}

// Divides the last step by the time between the last two moves: 3 units in 0.02 s become a fling
// of 150 units per second. The check prevents a division by zero when both moves carry the same
// time.
void DragState::OnTouchEnded(const Input::TouchEvent& evt) {
    Fingers.erase(evt.FingerId);
    IsDragging = false;
    const float elapsed = CurrentTime - LastTime;
    if (elapsed > 0.0f) VelocityMagnitude /= elapsed;
}

// Coasts after release. At 150 units per second and 0.02 s a frame the targets move 3 units and
// the speed falls to 146, reaching 0 after about 0.75 s; the lower clamp stops it from running
// backwards.
void DragState::UpdateState() {
    if (IsDragging) return;
    Camera3DManager* manager = Manager();
    if (manager == nullptr) return;
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 delta = VelocityDirection * VelocityMagnitude * dt;
    MoveTargets(ClampDeltaInBoundaries(manager->CameraPositionTarget() + delta, delta));
    VelocityMagnitude = std::clamp(VelocityMagnitude - FlingDeceleration * dt, 0.0f, MaxFlingVelocity);
}

// Shifts both targets equally, which keeps the viewing direction. A zero delta returns early
// because setting the position target would start a new move.
void DragState::MoveTargets(Engine::Vector3 delta) {
    Camera3DManager* manager = Manager();
    if (manager == nullptr || delta == Engine::Vector3::zero) return;
    manager->SetCameraLookAtTarget(manager->CameraLookAtTarget() + delta);
    manager->SetCameraPositionTarget(manager->CameraPositionTarget() + delta);
}

// Expects the position after the move. With x limits of -100 and 100, a position x of 103 and a
// delta of (4, 0, 2) give (0, 0, 2): the target stays at 99 on x and still slides along z. Height
// is not limited, and without a box nothing is.
Engine::Vector3 DragState::ClampDeltaInBoundaries(Engine::Vector3 position, Engine::Vector3 delta) const {
    const Engine::BoxCollider* box = CameraBoundaries.get();
    if (box == nullptr) return delta;
    const Engine::Bounds bounds = box->bounds();
    if (position.x > bounds.max().x || position.x < bounds.min().x) delta.x = 0.0f;
    if (position.z > bounds.max().z || position.z < bounds.min().z) delta.z = 0.0f;
    return delta;
}

}  // namespace Tamsel::Gameplay::Tracks::Camera3D::Context
