// Drive for a pickup: the nearest-in-line pickup spawned within the
// distance range ahead along the road, that no other driver seeks, is
// steered for until the car passes it or holds a power-up.
#pragma once

#include "game/racing/mode/ai/AIBaseState.h"
#include "game/racing/mode/ai/IAIPickupTargets.h"

namespace Tamsel::Racing {
class TrackPieceComponent;
}

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class PickupState : public AIBaseState {
public:
    int GetStateWeight() override;
    void EvaluateNextState() override;
    bool ShouldExitState() override;
    void UpdateSteering() override;
    void CleanUp() override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// Looks along the road from the car for a pickup within the range; false without one.
    bool SearchTarget();
    const Engine::Object* TargetPickup() const { return m_TargetPickup.Pickup; }
    float TrackDistance() const { return m_TrackDistance; }

    static void DescribeFields(Engine::FieldTable<PickupState>& f);

    Types::MinMaxFloat m_DistanceRange{3.0f, 10.0f};

private:
    bool HoldsPickup() const;
    void ClearTarget();

    IAIPickupTargets::PickupSpot m_TargetPickup;
    const Racing::TrackPieceComponent* m_TargetPiece = nullptr;
    float m_TrackDistance = 0.0f;  // along the road from the car to the target, last measured
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
