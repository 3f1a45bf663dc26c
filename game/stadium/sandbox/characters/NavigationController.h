// Drives a truck's navigation-mesh agent to the destinations that touches,
// states and world objects ask for, decides whether the truck drives forward
// or in reverse, and tells when a movement starts and when it is done.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace Engine {
class NavMeshAgent;
}  // namespace Engine

namespace KOVA::Characters {

class NavigationController : public BaseCharacterController {
public:
    enum class eMovingDirection { NONE = 0, FORWARD = 1, BACKWARD = 2 };

    static constexpr float FORWARD_DIRECTION_FLIP_DOT_THRESHOLD = -0.866f;
    static constexpr float BACKWARD_DIRECTION_FLIP_DOT_THRESHOLD = 0.866f;
    static constexpr float SET_DESTINATION_RANGE_MIN = 0.0f;
    static constexpr float SET_DESTINATION_RANGE_MAX = 20.0f;
    static constexpr float REVERSE_TIME = 3.0f;

    NavigationController();

    Engine::NavMeshAgent* Agent() const { return m_Agent.get(); }
    void SetAgent(Engine::NavMeshAgent* agent) { m_Agent = agent; }
    eMovingDirection CurrentMovingDirection() const { return m_CurrentMovingDirection; }
    bool CanChangeMovingDirection() const { return m_CanChangeMovingDirection; }
    void SetCanChangeMovingDirection(bool value) { m_CanChangeMovingDirection = value; }
    bool DragOnly() const { return m_DragOnly; }
    void SetDragOnly(bool value) { m_DragOnly = value; }
    Engine::Vector3 Destination() const;
    Engine::Vector3 Velocity() const;
    const Utilities::ManualUpdateTimer& ReverseTimer() const { return m_ReverseTimer; }

    void AddOnMovingStarted(Tamsel::Event<>::Handler handler) { m_OnMovingStarted.Add(std::move(handler)); }
    void RemoveOnMovingStarted(const Tamsel::Event<>::Handler& handler) { m_OnMovingStarted.Remove(handler); }
    void AddOnMovementDone(Tamsel::Event<>::Handler handler) { m_OnMovingDone.Add(std::move(handler)); }
    void RemoveOnMovementDone(const Tamsel::Event<>::Handler& handler) { m_OnMovingDone.Remove(handler); }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void UpdateController(float deltaTime) override;
    void SetActiveStatus(bool newStatus) override;

    /// Switching the agent on before any navigation mesh is in the world leaves it off until one
    /// is: a truck loaded before its level has nowhere to be placed (the level places it on one of
    /// its spawn anchors and restarts the agent there).
    void EnableNavAgent(bool enable);
    void RestartNavAgent();
    /// The mesh under the truck is about to go (its level is cleaned up): the agent is switched off
    /// and, when it was on, waits for the next mesh as above.
    void LeaveNavMesh();
    bool IsAgentWaitingForNavMesh() const { return m_AgentWaitsForNavMesh; }
    /// The point the truck now drives to (or `targetPosition`); `isMovingSuccessful` tells whether it does.
    Engine::Vector3 MoveTo(Engine::Vector3 targetPosition, bool& isMovingSuccessful, bool updateMovingDirection,
                           bool isTap);
    void Stop();
    void Resume();
    void FlipMovingDirection(eMovingDirection forceDirection);
    void SlowFlipMovingDirectionForward();
    void UpdateMovingDirection(Engine::Vector3 destination);
    /// Taps keep their destination; drags reach at most 20 units along their line.
    static Engine::Vector3 ClampDestination(Engine::Vector3 sourcePosition, Engine::Vector3 destination, bool isTap);

    bool HasReachedDestination() const;
    bool IsAgentAnimating() const;
    bool IsAgentActiveOnNavMesh() const;

    static void DescribeFields(Engine::FieldTable<NavigationController>& fields);

private:
    bool HasEnabledAgent() const;
    void StopDetection();
    void StartDetection();

    bool m_CanChangeMovingDirection = true;
    Engine::Ref<Engine::NavMeshAgent> m_Agent;
    eMovingDirection m_CurrentMovingDirection = eMovingDirection::FORWARD;
    Tamsel::Event<> m_OnMovingStarted;
    Tamsel::Event<> m_OnMovingDone;
    bool m_MovingDonePending = false;
    bool m_DragOnly = false;
    Utilities::ManualUpdateTimer m_ReverseTimer{REVERSE_TIME};
    bool m_DisableUpdateCheck = false;
    bool m_AgentWaitsForNavMesh = false;
};

}  // namespace KOVA::Characters
