/*
 * Drives a computer-controlled car through an animator whose behaviours are the AI states.
 * Initialize collects those states and hands each the car, this object and the full state list;
 * UpdateAIAnimator then advances the animator, and TriggerStateChange sets the triggers that move
 * it between states. The opponent distance cache and the steering helpers serve as common tools:
 * the helpers turn a point or direction into a rotation speed target on the car's vehicle base.
 */
#include "game/racing/mode/ai/AIAnimator.h"

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/mode/ai/AIBaseState.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

using namespace Tamsel::Racing;
using Engine::Vector3;

void AIAnimator::Initialize(VehicleComponent* vehicle, float aiDifficulty, float steeringAccuracy) {
    m_Vehicle = vehicle;
    m_VehicleManager = RacingServices::Get<VehicleManager>();
    m_OpponentDistances.reserve(VehicleManager::MAX_NON_PLAYER_VEHICLES_IN_GAME + 2);
    // Emptied before the early return, so a repeated call without an animator leaves no states
    // from the previous one.
    m_States.clear();
    Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) return;
    // In manual mode the animator advances only through explicit Update calls, which lets
    // UpdateAIAnimator hold the states still.
    animator->setUpdateMode(Engine::AnimatorUpdateMode::Manual);
    for (Engine::StateMachineBehaviour* behaviour : animator->behaviours())
        if (auto* state = dynamic_cast<AIBaseState*>(behaviour)) m_States.push_back(state);
    // A second pass, because each state receives m_States and should find the list already
    // complete.
    for (AIBaseState* state : m_States) state->Initialize(vehicle, this, m_States, aiDifficulty, steeringAccuracy);
}

void AIAnimator::UpdateAIAnimator(float deltaTime) {
    VehicleComponent* car = m_Vehicle.get();
    const TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    Engine::Animator* animator = m_Animator.get();
    // A car off the road holds: its states keep their last steering.
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr || animator == nullptr) return;
    animator->Update(deltaTime);
}

void AIAnimator::CleanUp() {
    // The states clean up while the car reference and the list are still in place; both are
    // dropped afterwards.
    for (AIBaseState* state : m_States) state->CleanUp();
    m_States.clear();
    m_OpponentDistances.clear();
    m_Vehicle = nullptr;
    m_VehicleManager = nullptr;
}

AIBaseState* AIAnimator::CurrentState() const {
    for (AIBaseState* state : m_States)
        if (state->IsActive()) return state;
    return nullptr;
}

void AIAnimator::CacheOpponentDistances() {
    // Cleared before the checks, so a missing car or manager yields an empty list rather than old
    // distances.
    m_OpponentDistances.clear();
    VehicleComponent* car = m_Vehicle.get();
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr || m_VehicleManager == nullptr) return;
    for (const auto& ref : m_VehicleManager->Vehicles()) {
        VehicleComponent* other = ref.get();
        if (other == nullptr || other == car) continue;
        sOpponentDistances entry;
        entry.OtherVehicle = other;
        // An opponent whose track distances cannot be worked out is left out of the list, so it
        // may hold fewer entries than there are other cars.
        if (follower->GetTrackDistances(other->VehicleBase(), entry.TrackDistance, entry.WidthDistance))
            m_OpponentDistances.push_back(entry);
    }
}

void AIAnimator::TriggerStateChange(std::string_view trigger) {
    // Remembered even when there is no animator to receive it.
    m_LastTrigger.assign(trigger);
    if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger(trigger);
}

bool AIAnimator::SteerTowardsTarget(VehicleComponent* car, Vector3 targetPosition, float duration) {
    const TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr) return false;
    return SteerTowardsDirection(car, (targetPosition - follower->transform()->position()).normalized(), duration);
}

bool AIAnimator::SteerTowardsDirection(VehicleComponent* car, Vector3 direction, float duration) {
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr) return false;
    const Engine::Transform* body = follower->transform();
    // Directions square to the car or behind it are refused and the previous target stays. Writing
    // the test as a negation also refuses a NaN result, which a plain "<= 0" would let through.
    if (!(Vector3::Dot(direction, body->forward()) > 0.0f)) return false;
    const float angle = Vector3::SignedAngle(body->forward(), direction, body->up());
    // The angle is spread over the duration: 30 degrees in 0.5 seconds gives a target of 60. A
    // duration of zero or less uses the angle itself and avoids the division.
    follower->SetRotationSpeedTarget(duration > 0.0f ? angle / duration : angle);
    return true;
}

bool AIAnimator::GetLookAt(TRVehicleBase& follower, float distance, float widthRatio, Vector3& point) {
    Gameplay::Tracks::Track::TrackPath* ahead = nullptr;
    const Vector3 aheadPosition = follower.GetAheadPositionOriginalPath(distance, ahead);
    // No path ahead is the only failure, and point is then left untouched.
    if (ahead == nullptr) return false;
    const IVehicleTrackFollowing* road = RacingServices::Get<IVehicleTrackFollowing>();
    const auto* piece =
        road != nullptr ? dynamic_cast<const TrackPieceComponent*>(road->GetTrackPiece(ahead)) : nullptr;
    if (piece == nullptr) {
        // Without a track piece to measure the width on, the position on the path is used and
        // widthRatio has no effect.
        point = aheadPosition;
        return true;
    }
    Vector3 up, forward;
    piece->GetTrackPlacement(ahead->GetNearestPoint(aheadPosition), widthRatio, point, up, forward, true);
    return true;
}

void AIAnimator::DescribeFields(Engine::FieldTable<AIAnimator>& f) {
    f.Field("m_Animator", &AIAnimator::m_Animator);
    f.Field("m_PersonaType", &AIAnimator::m_PersonaType);
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
