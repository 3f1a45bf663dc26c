/*
 * Runs a breakable object from the car's hit down to the motion of each fragment. The collider
 * filters hits, the controller swaps the intact and broken objects and starts its fragments
 * together, and each fragment then moves by itself using one shared set of tuning data. Time flows
 * the same way, from the collider's update through the controller to the fragments. Initialize
 * comes first to capture the resting poses; RestoreBroken makes the object ready to break again,
 * while CleanUp takes the fragments' data away.
 */
#include "game/tracks/hazards/BreakablePieces.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "game/tracks/collision/CollisionReceivers.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Engine::Vector3;

// The durations listed here are compared with a clock that sums deltaTime, so they use the same
// unit as the update step.
void BreakablePiecesData::DescribeFields(Engine::FieldTable<BreakablePiecesData>& f) {
    f.Field("m_Gravity", &BreakablePiecesData::m_Gravity);
    f.Field("m_MaxImpactForceMagnitude", &BreakablePiecesData::m_MaxImpactForceMagnitude);
    f.Field("m_ImpactForceSourceForwardAdjustmentRatio",
            &BreakablePiecesData::m_ImpactForceSourceForwardAdjustmentRatio);
    f.Field("m_AccelerationDuration", &BreakablePiecesData::m_AccelerationDuration);
    f.Field("m_RotationAccelerationMultiplier", &BreakablePiecesData::m_RotationAccelerationMultiplier);
    f.Field("m_RotationAccelerationDuration", &BreakablePiecesData::m_RotationAccelerationDuration);
    f.Field("m_WillScaleDown", &BreakablePiecesData::m_WillScaleDown);
    f.Field("m_ScalingDuration", &BreakablePiecesData::m_ScalingDuration);
}

// The data is shared, not copied, but the choice to shrink is read once here and kept for later
// breaks.
void BreakablePiece::Initialize(std::shared_ptr<BreakablePiecesData> data, Engine::Transform* groundAnchor) {
    m_Data = std::move(data);
    m_GroundAnchor = groundAnchor;
    Engine::Transform* own = transform();
    m_InitialLocalPosition = own->localPosition();
    m_InitialLocalEulerAngle = own->localEulerAngles();
    m_InitialLocalScale = own->localScale();
    m_InitialParent = own->parent();
    m_WillScaleDown = m_Data != nullptr && m_Data->WillScaleDown();
}

void BreakablePiece::ResetPiece() {
    Engine::Transform* own = transform();
    // The parent is restored before the pose because the captured values are local to that parent.
    own->SetParent(m_InitialParent.get(), false);
    own->setLocalPosition(m_InitialLocalPosition);
    own->setLocalEulerAngles(m_InitialLocalEulerAngle);
    own->setLocalScale(m_InitialLocalScale);
    // Velocity and clock keep their old values here; StartBreakingAnimation clears them before the
    // next flight.
    m_AnimationState = eState::NONE;
}

void BreakablePiece::StartBreakingAnimation(Vector3 sourcePosition, Vector3 sourceForward,
                                            float impactForceMagnitudeRatio, Engine::Transform* reparentAnchor) {
    ResetPiece();
    Engine::Transform* own = transform();
    if (reparentAnchor != nullptr) own->SetParent(reparentAnchor, true);

    // Without data the factors fall back to 1, yet the fragment does not move, because
    // ManualUpdate returns early.
    const float multiplier = m_Data ? m_Data->RotationAccelerationMultiplier() : 1.0f;
    const float magnitude = m_Data ? m_Data->MaxImpactForceMagnitude() : 1.0f;
    const float forwardRatio = m_Data ? m_Data->ImpactForceSourceForwardAdjustmentRatio() : 1.0f;
    // Away from the impact, bent along the impact's heading; at the aim point only the heading is left.
    const Vector3 away = Vector3::Normalize(own->position() + m_LocalOffset - sourcePosition);
    // The ratio scales the maximum: with a magnitude of 20, a ratio of 0.5 gives a force of 10,
    // for the push and as the base of the spin.
    const float force = magnitude * impactForceMagnitudeRatio;
    m_AccelerationVector = Vector3::Normalize(away + sourceForward * forwardRatio) * force;

    m_AnimationState = eState::NONE;
    SetNextState();  // MOVING, with the clock at 0
    m_Velocity = Vector3::zero;

    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float y = Engine::Random::Range(-1.0f, 1.0f);
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    m_RotationAcceleration = Vector3::Normalize({x, y, z}) * (force * multiplier);
    m_RotationVelocity = Vector3::zero;
    // Read after the reparenting, so the spin continues from the orientation the fragment has at
    // that point.
    m_WorldEulerAngles = own->eulerAngles();
}

void BreakablePiece::SetNextState() {
    switch (m_AnimationState) {
        case eState::NONE:
            m_AnimationState = eState::MOVING;
            break;
        case eState::MOVING:
            m_AnimationState = eState::SCALING;
            break;
        case eState::SCALING:
            m_AnimationState = eState::NONE;
            break;
    }
    // Each state counts from zero, so the length of the flight does not eat into the shrinking
    // time.
    m_TimeCounter = 0.0f;
}

void BreakablePiece::ManualUpdate(float deltaTime) {
    // The flight needs its durations and gravity: a fragment without data stays where it is.
    if (m_AnimationState == eState::NONE || !m_Data) return;
    m_TimeCounter += deltaTime;
    if (m_AnimationState == eState::MOVING)
        UpdateMoving(deltaTime);
    else
        UpdateScaling();
}

void BreakablePiece::UpdateMoving(float deltaTime) {
    Engine::Transform* own = transform();
    if (m_TimeCounter <= m_Data->RotationAccelerationDuration())
        m_RotationVelocity += m_RotationAcceleration * deltaTime;
    m_WorldEulerAngles += m_RotationVelocity * deltaTime;
    own->setEulerAngles(m_WorldEulerAngles);

    if (m_TimeCounter <= m_Data->AccelerationDuration()) m_Velocity += m_AccelerationVector * deltaTime;
    // Gravity is added with its sign, so falling takes a negative value: -10 over a 0.1 second
    // step changes the vertical speed by -1. Unlike the push, it acts for the whole flight.
    m_Velocity.y += m_Data->Gravity() * deltaTime;
    // The velocity is updated before the position, so this step's push and gravity already count
    // in the move.
    Vector3 position = own->position() + m_Velocity * deltaTime;
    const bool landed = m_GroundAnchor && m_GroundAnchor->position().y >= position.y;
    // A fast fragment can drop below the ground within one step; setting the height puts it
    // exactly on the anchor's level.
    if (landed) position.y = m_GroundAnchor->position().y;
    own->setPosition(position);
    if (landed) SetNextState();
}

void BreakablePiece::UpdateScaling() {
    // A fragment that does not shrink goes to rest on the first update after landing, at full
    // size.
    if (!m_WillScaleDown) {
        SetNextState();
        return;
    }
    const float duration = m_Data->ScalingDuration();
    const float k = duration > 0.0f ? std::clamp(m_TimeCounter / duration, 0.0f, 1.0f) : 1.0f;
    // Squaring makes the shrinking start slowly and speed up: halfway through, eased is 0.25 and
    // the fragment still has 75% of its captured scale.
    const float eased = k * k;
    transform()->setLocalScale(m_InitialLocalScale * (1.0f - eased));
    if (eased >= 1.0f) SetNextState();  // stays shrunk, at rest, until it is reset
}

// Also runs from OnDestroy. With the data released, later updates return at once.
void BreakablePiece::CleanUp() {
    m_AnimationState = eState::NONE;
    m_Data = nullptr;
    m_GroundAnchor = nullptr;
}

void BreakablePiece::DescribeFields(Engine::FieldTable<BreakablePiece>& f) {
    f.Field("m_LocalOffset", &BreakablePiece::m_LocalOffset);
}

// Assigning the data also captures each fragment's pose, so after a break call ResetAnimation
// first; otherwise the scattered places would become the resting ones.
void BreakablePiecesController::Initialize() {
    m_IsBroken = false;
    AssignDatasToPieces();
    ToggleHiddenPieces(false);
}

void BreakablePiecesController::AssignDatasToPieces() {
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->Initialize(m_Data, m_GroundAnchor.get());
}

// True gives the broken look: the first list is switched off and the second on. False does the
// reverse, so the two lists stay opposite.
void BreakablePiecesController::ToggleHiddenPieces(bool isHidden) {
    for (const auto& object : m_HiddenOnBreak)
        if (object) object->SetActive(!isHidden);
    for (const auto& object : m_ShowOnBreak)
        if (object) object->SetActive(isHidden);
}

// Does not test whether the object is already broken; the collider does that. A direct second call
// restarts the fragments from their resting poses.
void BreakablePiecesController::StartAnimation(Vector3 impactSourcePosition, Vector3 impactSourceForward,
                                               float forceRatio) {
    ToggleHiddenPieces(true);
    for (const auto& piece : m_BreakablePieces)
        if (piece)
            piece->StartBreakingAnimation(impactSourcePosition, impactSourceForward, forceRatio,
                                          m_ReparentTransform.get());
    m_IsBroken = true;
}

// Can run in every state, since fragments at rest return without doing anything.
void BreakablePiecesController::ManualUpdate(float deltaTime) {
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->ManualUpdate(deltaTime);
}

// The fragments keep their data and ground, so the object can break again without another
// Initialize.
void BreakablePiecesController::ResetAnimation() {
    ToggleHiddenPieces(false);
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->ResetPiece();
    m_IsBroken = false;
}

// Leaves the broken flag and the visible objects alone; Initialize sets both back.
void BreakablePiecesController::CleanUp() {
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->CleanUp();
}

void BreakablePiecesController::DescribeFields(Engine::FieldTable<BreakablePiecesController>& f) {
    f.Field("m_BreakablePieces", &BreakablePiecesController::m_BreakablePieces);
    f.Field("m_HiddenOnBreak", &BreakablePiecesController::m_HiddenOnBreak);
    f.Field("m_ShowOnBreak", &BreakablePiecesController::m_ShowOnBreak);
    f.Field("m_GroundAnchor", &BreakablePiecesController::m_GroundAnchor);
    f.Field("m_ReparentTransform", &BreakablePiecesController::m_ReparentTransform);
    f.Field("m_Data", &BreakablePiecesController::m_Data);
}

void BreakableCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    if (m_BreakablePiecesController) m_BreakablePiecesController->Initialize();
}

void BreakableCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    if (m_BreakablePiecesController) m_BreakablePiecesController->CleanUp();
}

// The base class sees every cast, including those that the checks below turn away.
void BreakableCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr || !CanTrigger(follower)) return;
    BreakablePiecesController* controller = m_BreakablePiecesController.get();
    if (controller == nullptr || controller->IsBroken()) return;
    // The car's own body serves as the impact source, so fragments are pushed away from the car
    // and along its heading.
    const Engine::Transform* body = follower->transform();
    controller->StartAnimation(body->position(), body->forward(), 1.0f);
}

void BreakableCollider::UpdateCollisionCastReceiver(float deltaTime) {
    if (m_BreakablePiecesController) m_BreakablePiecesController->ManualUpdate(deltaTime);
}

// Clears the broken flag through the controller, which lets the next accepted hit start the
// animation.
void BreakableCollider::RestoreBroken() {
    if (m_BreakablePiecesController) m_BreakablePiecesController->ResetAnimation();
}

void BreakableCollider::DescribeFields(Engine::FieldTable<BreakableCollider>& f) {
    f.Field("m_BreakablePiecesController", &BreakableCollider::m_BreakablePiecesController);
}

}  // namespace Tamsel::Racing
