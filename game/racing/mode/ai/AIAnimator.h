// An AI car's driver: an instance of a persona, a state graph played by an
// animator on the driver's own object. Each state of the graph carries one
// AI state behaviour; the driver advances the graph by hand each frame
// while its car is on a track path, measures the other cars for the states,
// and holds the steering helpers they share. The car's speed is the group
// speed controller's business, not the driver's.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "game/racing/mode/ai/AIPersonaType.h"

namespace Tamsel::Racing {
class TRVehicleBase;
class VehicleComponent;
class VehicleManager;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class AIBaseState;

class AIAnimator : public Engine::Behaviour {
public:
    using ePersonaType = AI::ePersonaType;

    /// Another car as last measured from the driven one.
    struct sOpponentDistances {
        float TrackDistance = 0.0f;  // along the track to the other car, positive when it is ahead
        float WidthDistance = 0.0f;  // its width ratio minus the driven car's
        Racing::VehicleComponent* OtherVehicle = nullptr;
        bool IsWithinTrackDistance(const Types::MinMaxFloat& range) const {
            return range.Min <= TrackDistance && TrackDistance <= range.Max;
        }
    };

    /// Initialises every state behaviour of the graph with the car and the difficulty, and sets the
    /// graph to advance only by hand.
    void Initialize(Racing::VehicleComponent* vehicle, float aiDifficulty, float steeringAccuracy);
    /// Advances the graph when the car, its follower, the follower's path and the graph exist.
    void UpdateAIAnimator(float deltaTime);
    void CleanUp();

    /// Measures every other registered car that is on a track path, in the register's order.
    void CacheOpponentDistances();
    const std::vector<sOpponentDistances>& OpponentDistances() const { return m_OpponentDistances; }
    /// Sorts the distances in place; the first one's car, or none (empty, or the first fails `validate`).
    template <typename Sort, typename Validate>
    Racing::VehicleComponent* GetSortedTarget(Sort&& sort, Validate&& validate) {
        if (m_OpponentDistances.empty()) return nullptr;
        std::sort(m_OpponentDistances.begin(), m_OpponentDistances.end(), sort);
        if (!validate(m_OpponentDistances.front())) return nullptr;
        return m_OpponentDistances.front().OtherVehicle;
    }
    /// Remembers the trigger and sets it on the graph.
    void TriggerStateChange(std::string_view trigger);

    /// Steers toward a point (a zero direction when it is on the car).
    static bool SteerTowardsTarget(Racing::VehicleComponent* car, Engine::Vector3 targetPosition, float duration);
    /// Sets the follower's turn rate to reach the direction in `duration` when it points ahead of the car.
    static bool SteerTowardsDirection(Racing::VehicleComponent* car, Engine::Vector3 direction, float duration);
    /// The point `distance` ahead on the car's path at a width ratio; false without one.
    static bool GetLookAt(Racing::TRVehicleBase& follower, float distance, float widthRatio, Engine::Vector3& point);

    Racing::VehicleComponent* Vehicle() const { return m_Vehicle.get(); }
    const std::string& LastTrigger() const { return m_LastTrigger; }
    ePersonaType Persona() const { return m_PersonaType; }
    void SetPersona(ePersonaType persona) { m_PersonaType = persona; }
    Engine::Animator* GetAnimator() const { return m_Animator.get(); }
    void SetAnimator(Engine::Animator* animator) { m_Animator = animator; }
    /// The graph's AI state behaviours, in graph order.
    const std::vector<AIBaseState*>& States() const { return m_States; }
    /// The state the graph plays now (none before the first update).
    AIBaseState* CurrentState() const;

    static void DescribeFields(Engine::FieldTable<AIAnimator>& f);

private:
    Engine::Ref<Engine::Animator> m_Animator;  // the persona's graph
    ePersonaType m_PersonaType = ePersonaType::DEFENSIVE;
    Engine::Ref<Racing::VehicleComponent> m_Vehicle;
    Racing::VehicleManager* m_VehicleManager = nullptr;
    std::vector<sOpponentDistances> m_OpponentDistances;
    std::vector<AIBaseState*> m_States;  // the graph's behaviours (owned by the animator)
    std::string m_LastTrigger;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
