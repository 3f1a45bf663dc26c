/*
 * Turns move requests into paths for the agent and watches it on each update to tell when a
 * movement is over. MoveTo settles the facing first, then looks for a path, then reports the
 * start. UpdateController runs the reverse timer, switches on an agent that waited for a mesh, and
 * then calls StopDetection before StartDetection. The end of a movement is reported by Stop at
 * once, or later by StopDetection through m_MovingDonePending. Facing changes go through
 * LocalTransformController, so that the body can make up for a turn of the root.
 */
#include "game/stadium/sandbox/characters/NavigationController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"

namespace KOVA::Characters {

namespace {

// A very large float prints dozens of digits, so three of them can exceed the 96 bytes; snprintf
// then cuts the text short and still ends it with a null.
std::string VectorText(Engine::Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%f, %f, %f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

}  // namespace

// Set here as well as in Initialize, because CleanUp removes the handler and a controller that is
// initialized again needs it back.
NavigationController::NavigationController() {
    m_ReverseTimer.OnDone = [this] { SlowFlipMovingDirectionForward(); };
}

// Zero stands for "no agent", so a caller can't tell it from a real destination at the world
// origin.
Engine::Vector3 NavigationController::Destination() const {
    const Engine::NavMeshAgent* agent = m_Agent.get();
    return agent != nullptr ? agent->destination() : Engine::Vector3::zero;
}

Engine::Vector3 NavigationController::Velocity() const {
    const Engine::NavMeshAgent* agent = m_Agent.get();
    return agent != nullptr ? agent->velocity() : Engine::Vector3::zero;
}

void NavigationController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    m_ReverseTimer.OnDone = [this] { SlowFlipMovingDirectionForward(); };
}

// Listeners are dropped too, so whoever wants movement events after the next Initialize has to add
// its handlers again. The timer loses its handler before it is stopped, which rules out a late
// flip on a truck being torn down.
void NavigationController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_OnMovingStarted.Clear();
    m_OnMovingDone.Clear();
    m_ReverseTimer.OnDone = nullptr;
    m_ReverseTimer.Stop();
    m_AgentWaitsForNavMesh = false;
}

// A component's own enabled flag stays set while its object is inactive, hence the extra test of
// the hierarchy.
bool NavigationController::HasEnabledAgent() const {
    const Engine::NavMeshAgent* agent = m_Agent.get();
    return agent != nullptr && agent->enabled() && agent->gameObject()->activeInHierarchy();
}

// Goes through off even when the agent is already on, so that activating restarts it. Unlike
// RestartNavAgent, nothing here puts the stopped flag back.
void NavigationController::SetActiveStatus(bool newStatus) {
    EnableNavAgent(false);
    if (newStatus) EnableNavAgent(true);
}

void NavigationController::EnableNavAgent(bool enable) {
    Engine::NavMeshAgent* agent = m_Agent.get();
    if (agent == nullptr) return;
    // Switching off also cancels a wait: with enable false both the flag and the agent end up
    // false. With enable true and no mesh, the flag is true and the agent stays off until
    // UpdateController sees mesh data.
    m_AgentWaitsForNavMesh = enable && !Engine::NavMesh::HasNavMeshData();
    agent->setEnabled(enable && !m_AgentWaitsForNavMesh);
}

void NavigationController::LeaveNavMesh() {
    Engine::NavMeshAgent* agent = m_Agent.get();
    if (agent == nullptr) return;
    // An agent that already waits is disabled, so its enabled flag alone would lose the wait if
    // this were called twice.
    const bool wasOn = m_AgentWaitsForNavMesh || agent->enabled();
    agent->setEnabled(false);
    m_AgentWaitsForNavMesh = wasOn;
}

void NavigationController::RestartNavAgent() {
    // The agent's stopped flag survives the restart: a truck that stands still
    // is not set going again, so its movement is reported done once.
    Engine::NavMeshAgent* agent = m_Agent.get();
    // Has to be read while the agent is still on; after the switch-off below, the enabled test
    // would make it false.
    const bool wasStopped = agent != nullptr && agent->enabled() && agent->isStopped();
    EnableNavAgent(false);
    EnableNavAgent(true);
    // The restart may have left the agent off for want of a mesh, so its place on the mesh is
    // checked again before the flag is restored.
    if (agent != nullptr && wasStopped && agent->isOnNavMesh()) agent->setIsStopped(true);
}

// Distance is measured in all three axes, height included. A drag from (0, 0, 0) to (30, 0, 40) is
// 50 long and is clamped to 20, so the offset is scaled by 0.4 and the result is (12, 0, 16). A
// drag of zero length returns the source before the division by the distance.
Engine::Vector3 NavigationController::ClampDestination(Engine::Vector3 sourcePosition, Engine::Vector3 destination,
                                                       bool isTap) {
    if (isTap) return destination;
    const Engine::Vector3 offset = destination - sourcePosition;
    const float distance = offset.magnitude();
    const float clamped = std::clamp(distance, SET_DESTINATION_RANGE_MIN, SET_DESTINATION_RANGE_MAX);
    if (distance <= 0.0f) return sourcePosition;
    return sourcePosition + offset * (clamped / distance);
}

Engine::Vector3 NavigationController::MoveTo(Engine::Vector3 targetPosition, bool& isMovingSuccessful,
                                             bool updateMovingDirection, bool isTap) {
    isMovingSuccessful = false;
    if (isTap && m_DragOnly) return targetPosition;
    // Keeps UpdateController from judging a half-prepared move. Each return below this line has to
    // clear the flag, or arrival would go unnoticed until a later MoveTo cleared it.
    m_DisableUpdateCheck = true;
    Engine::NavMeshAgent* agent = m_Agent.get();
    if (agent == nullptr) {
        m_DisableUpdateCheck = false;
        return targetPosition;
    }
    // Comes before the path is worked out, because a flip restarts the agent and turns the root.
    if (updateMovingDirection) UpdateMovingDirection(targetPosition);
    agent = m_Agent.get();
    const Engine::Vector3 source = agent->transform()->position();
    const Engine::Vector3 destination = ClampDestination(source, targetPosition, isTap);
    Engine::NavMeshPath path;
    // CalculatePath can succeed with a path that ends short of the goal; such a partial path is
    // treated as no path here.
    const bool completePath =
        agent->CalculatePath(destination, path) && path.status() == Engine::NavMeshPathStatus::PathComplete;
    Character* character = m_Character.get();
    bool accepted = completePath;
    Engine::Vector3 result = targetPosition;
    // SetDestination stands last in the condition because calling it already redirects the agent;
    // it must run only when there is no complete path and a behaviour asked for the move.
    if (!accepted && character != nullptr && character->NavigateFromBehaviour() && agent->SetDestination(destination))
        accepted = true;
    if (!accepted) {
        // The terrain under an unreachable point, when touch navigation finds one there.
        if (Services::TouchNavigationService* navigation = Services::Locator::Get<Services::TouchNavigationService>()) {
            const Engine::Vector3 replacement = navigation->ProcessInvalidDestination(targetPosition, source);
            // NaN means that no replacement was found. A replacement is clamped from the same
            // source, so a drag can't exceed its reach this way.
            if (!Vector3Extensions::IsNaN(replacement) &&
                agent->SetDestination(ClampDestination(source, replacement, isTap))) {
                accepted = true;
                result = replacement;
            }
        }
    }
    if (!accepted) {
        Tamsel::Detamsel::LogWarning("NavigationController",
                                     "NavigationController.MoveTo => Invalid Position: " + VectorText(targetPosition));
        m_DisableUpdateCheck = false;
        // The flag serves a single request, so it is cleared after a refusal as well as after an
        // accepted move.
        if (character != nullptr) character->SetNavigateFromBehaviour(false);
        return targetPosition;
    }
    isMovingSuccessful = true;
    if (character != nullptr) character->SetNavigateFromBehaviour(false);
    // In the two fallback cases SetDestination has already given the agent its goal, and the path
    // held here is not a complete one.
    if (completePath) agent->SetPath(path);
    agent->setIsStopped(false);
    // Raised after the agent is released, so handlers find it running; the update checks are still
    // held off while they run.
    m_OnMovingStarted.Invoke();
    m_DisableUpdateCheck = false;
    return result;
}

// The stopped flag is set first because it makes HasReachedDestination ignore the remaining
// distance. Take a braking agent stopped at speed 5 with 12 units to go: it still has velocity, so
// the report is left pending, and StopDetection sends it once the velocity is zero. An agent
// already at rest is reported at once.
void NavigationController::Stop() {
    if (!HasEnabledAgent()) return;
    m_Agent->setIsStopped(true);
    if (HasReachedDestination())
        m_OnMovingDone.Invoke();
    else
        m_MovingDonePending = true;
}

void NavigationController::Resume() {
    if (!HasEnabledAgent() || HasReachedDestination()) return;
    m_Agent->setIsStopped(false);
}

// NONE toggles the direction, and another value forces it. The agent is restarted even when the
// forced direction is the current one, but the root is turned only on a real change.
void NavigationController::FlipMovingDirection(eMovingDirection forceDirection) {
    if (!m_CanChangeMovingDirection) return;
    RestartNavAgent();
    const eMovingDirection previous = m_CurrentMovingDirection;
    if (forceDirection != eMovingDirection::NONE)
        m_CurrentMovingDirection = forceDirection;
    else
        m_CurrentMovingDirection =
            previous == eMovingDirection::FORWARD ? eMovingDirection::BACKWARD : eMovingDirection::FORWARD;
    if (m_CurrentMovingDirection == previous) return;
    Character* character = m_Character.get();
    if (character == nullptr) return;
    Engine::Transform* root = character->transform();
    Engine::Vector3 euler = root->eulerAngles();
    euler.y += 180.0f;
    root->setEulerAngles(euler);
    // Called last, when both the direction and the root's heading are already the new ones.
    if (LocalTransformController* body = character->GetCharacterController<LocalTransformController>())
        body->OnDirectionChange();
}

// The reverse timer's handler. It neither turns the root nor restarts the agent, so the route goes
// on while the body alone swings round to face forward. It does not consult
// m_CanChangeMovingDirection.
void NavigationController::SlowFlipMovingDirectionForward() {
    const eMovingDirection previous = m_CurrentMovingDirection;
    m_CurrentMovingDirection = eMovingDirection::FORWARD;
    if (previous == eMovingDirection::FORWARD) return;
    Character* character = m_Character.get();
    if (character == nullptr) return;
    if (LocalTransformController* body = character->GetCharacterController<LocalTransformController>())
        body->SlowAlignVehicleForward();
}

void NavigationController::UpdateMovingDirection(Engine::Vector3 destination) {
    if (!m_CanChangeMovingDirection) return;
    Character* character = m_Character.get();
    if (character == nullptr) return;
    const Engine::Vector3 d = (destination - character->transform()->position()).normalized();
    const Engine::Vector3 f = character->transform()->forward().normalized();
    // The thresholds are cosines of 150 and 30 degrees. Driving forward, the truck flips only for
    // a goal within 30 degrees of straight behind; in reverse, it flips back once the goal is more
    // than 30 degrees off the root's forward. A goal square to the side gives 0, which keeps a
    // forward truck forward but flips a reversing one.
    const float threshold = m_CurrentMovingDirection == eMovingDirection::FORWARD
                                ? FORWARD_DIRECTION_FLIP_DOT_THRESHOLD
                                : BACKWARD_DIRECTION_FLIP_DOT_THRESHOLD;
    if (Engine::Vector3::Dot(d, f) < threshold) FlipMovingDirection(eMovingDirection::NONE);
}

void NavigationController::UpdateController(float deltaTime) {
    // Runs ahead of the returns below, so the timer goes on even while the agent is off or a move
    // is being set up.
    m_ReverseTimer.UpdateTimer(deltaTime);
    if (m_AgentWaitsForNavMesh && Engine::NavMesh::HasNavMeshData()) EnableNavAgent(true);
    if (m_DisableUpdateCheck) return;
    const Engine::NavMeshAgent* agent = m_Agent.get();
    if (!HasEnabledAgent() || !agent->isOnNavMesh()) return;
    StopDetection();
    StartDetection();
}

void NavigationController::StopDetection() {
    // A truck that stands still ends up driving forward; one that already does keeps its agent
    // running as it is (a restart places it on the mesh anew, every frame it stands).
    if (m_Agent->isStopped() && !IsAgentAnimating() && m_CurrentMovingDirection != eMovingDirection::FORWARD)
        FlipMovingDirection(eMovingDirection::FORWARD);
    // The flip above restarts the agent and may leave it off, so it is tested again.
    if (!HasEnabledAgent() || !HasReachedDestination()) return;
    // On a normal arrival the agent is still running and Stop reports the end itself. The other
    // branch serves a Stop made on the way, whose report had to wait for the truck to come to
    // rest.
    if (!m_Agent->isStopped()) {
        Stop();
    } else if (m_MovingDonePending) {
        // Cleared before the handlers run, so a new Stop made by one of them can set it again.
        m_MovingDonePending = false;
        m_OnMovingDone.Invoke();
    }
}

// Restarting the timer on each update in which the agent is stopped means that REVERSE_TIME, 3
// seconds, counts from when the truck sets off, not from when it halted.
void NavigationController::StartDetection() {
    const Engine::NavMeshAgent* agent = m_Agent.get();
    if (agent != nullptr && agent->enabled() && agent->isOnNavMesh() && agent->isStopped()) m_ReverseTimer.Restart();
}

bool NavigationController::HasReachedDestination() const {
    const Engine::NavMeshAgent* agent = m_Agent.get();
    if (agent == nullptr) return true;
    // While a path is pending, the remaining distance does not yet describe the new route, so
    // arrival can't be judged.
    if (!agent->enabled() || !agent->isOnNavMesh() || agent->pathPending()) return false;
    if (!agent->isStopped() && agent->remainingDistance() > agent->stoppingDistance()) return false;
    // With auto braking, a truck that still rolls has not arrived; without it, being in range is
    // enough. At 0.8 units left, a stopping distance of 1 and speed 3, the result is false with
    // braking and true without.
    if (agent->hasPath() && agent->velocity().sqrMagnitude() != 0.0f) return !agent->autoBraking();
    return true;
}

// Looks at movement along the truck's own ground plane: on an upright truck a velocity of (0, 2,
// 0) does not count. The length test keeps a near-zero vector from being normalized.
bool NavigationController::IsAgentAnimating() const {
    const Engine::NavMeshAgent* agent = m_Agent.get();
    if (agent == nullptr) return false;
    const Engine::Vector3 local = agent->transform()->InverseTransformDirection(agent->velocity());
    if (local.magnitude() <= 0.00001f) return false;
    const Engine::Vector3 unit = local.normalized();
    return unit.x != 0.0f || unit.z != 0.0f;
}

bool NavigationController::IsAgentActiveOnNavMesh() const {
    const Engine::NavMeshAgent* agent = m_Agent.get();
    return agent != nullptr && agent->enabled() && agent->isOnNavMesh() && !agent->isStopped();
}

// The remaining state is not described, so it starts from the defaults in the header.
void NavigationController::DescribeFields(Engine::FieldTable<NavigationController>& fields) {
    fields.Field("m_CanChangeMovingDirection", &NavigationController::m_CanChangeMovingDirection);
    fields.Field("m_Agent", &NavigationController::m_Agent);
}

}  // namespace KOVA::Characters
