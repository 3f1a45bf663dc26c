// The car's orientation and stunts during a flight: two schedules of time
// windows, one blending the car's rotation towards targets, one starting
// stunts on the car's stunt controller, each played by the flight's time.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/VehicleSimulationStuntsData.h"
#include "game/vehicles/VehicleSimulationTargetForwardData.h"

namespace Engine {
class RandomGenerator;
}

namespace Tamsel::Racing {

class IVehicleStuntController;

/// What decides whether a flight gets a jump trick.
struct sJumpTrickCheck {
    bool hasLandingPoint = false;
    float landingTime = 0.0f;
    bool canDoTrick = false;  // the car's stats allow tricks
    const void* lastAttachedGridObject = nullptr;
    bool lastObjectIsJump = false;  // one of its pieces' jump data is a jump
    float speed = 0.0f;
    bool willBounce = false;
    bool willCrash = false;
    bool forcedFlip = false;
    bool inBoostState = false;
    bool lastCollidedReceiverIsBounce = false;
    int bounceCount = 0;
};

class SimulationTransformAnimationHandler {
public:
    static constexpr float FORWARD_EVALUATION_MULTIPLIER = 0.5f;
    static constexpr float FORWARD_LERPING_EVALUATION_RATIO_INCREMENT = 0.1f;
    static constexpr float JUMP_TRICK_MINIMUM_SPEED = 10.0f;
    static constexpr float MINIMUM_JUMP_TRICK_DURATION = 0.5f;

    // Seam: building both schedules from the processed flight (levelling out, aiming at the landing lane in the race direction, forced flips, air boost, the CAR_FLIP sound, the jump-trick check gathered from the car, the tumble before a crash); the off-ground simulation handler brings it.

    /// A turn about one of the four horizontal axes, chosen uniformly.
    static Engine::Vector3 GetRandomJumpTrick(Engine::RandomGenerator& random);
    /// Schedules a jump trick up to 0.8 of the landing time when every condition holds; never twice
    /// in a row off the same piece.
    // Seam: the CAR_FLIP racing sound sent with a trick; the racing audio events (subsystem 5).
    bool TryTriggerJumpTrick(const sJumpTrickCheck& check, Engine::RandomGenerator& random);

    /// Clears both schedules, and the previous jump piece when asked.
    void ResetData(bool resetPreviousJumpTrackPiece);
    void CleanUp();

    std::vector<VehicleSimulationTargetForwardData>& VehicleTargetForwardDatas() { return m_VehicleTargetForwardDatas; }
    std::vector<VehicleSimulationStuntsData>& VehicleStuntsDatas() { return m_VehicleSimulationStuntsDatas; }
    bool PerformedJumpTrick() const { return m_PerformedJumpTrick; }

    /// The car's rotation at the flight's time: the blend of the rotation it had when the window
    /// began towards the window's target; none outside every window.
    std::optional<Engine::Quaternion> UpdateVehicleForwardInSimulationMode(float timeSinceSimulationStarted,
                                                                           Engine::Vector3 currentForward,
                                                                           Engine::Quaternion currentRotation);
    /// Starts the stunt whose window holds the flight's time, once.
    void UpdateVehicleStuntsInSimulationMode(float timeSinceSimulationStarted, IVehicleStuntController& stunts);

private:
    void ClearTargetForwardDatas();
    void ClearStuntsDatas();

    Engine::Vector3 m_VehicleForwardBeforeCurrentTragetForwardData;
    Engine::Quaternion m_VehicleForwardBeforeCurrentTragetRotationData;
    std::vector<VehicleSimulationTargetForwardData> m_VehicleTargetForwardDatas;
    int m_LastUpdatedTargetForwardData = -1;
    std::vector<VehicleSimulationStuntsData> m_VehicleSimulationStuntsDatas;
    int m_CurrentStuntsData = -1;
    const void* m_PreviousJumpTrackPiece = nullptr;
    bool m_PerformedJumpTrick = false;
};

}  // namespace Tamsel::Racing
