// The car's orientation and stunts during a flight: two schedules of time
// windows, one blending the car's rotation towards targets, one starting
// stunts on the car's stunt controller, each played by the flight's time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"
#include "game/vehicles/VehicleSimulationStuntsData.h"
#include "game/vehicles/VehicleSimulationTargetForwardData.h"

namespace Engine {
class RandomGenerator;
}

namespace Tamsel::Racing {

class IVehicleStuntController;
class VehicleComponent;

/// How the car should face the lane it lands on.
struct sFlightLandingAim {
    /// The lane's forward at the landing (in the race direction on the race path).
    Engine::Vector3 forward;
    /// The lane's up at the landing.
    Engine::Vector3 up;
};

/// What the piece a flight took off from says about stunts.
struct sFlightJumpPiece {
    /// The container grid object of the piece (none when the lane or its piece is missing).
    const void* gridObject = nullptr;
    /// One of its road pieces' jump data is a jump.
    bool isJump = false;
    /// Its first jump that forces a flip does.
    bool forcesFlip = false;
    /// That jump's own extra turns; none: one turn about x.
    std::optional<Engine::Vector3> forceFlipExtraLoops;
};

/// The road a flight's schedules are aimed by.
class IFlightLandingTrack {
public:
    virtual ~IFlightLandingTrack() = default;
    /// The lane belongs to a grid object holding bounce receivers.
    virtual bool IsLandingOnBounceObject(const std::string& trackPathID) const = 0;
    /// None when the lane is not found.
    virtual std::optional<sFlightLandingAim> GetLandingAim(const std::string& trackPathID,
                                                           Engine::Vector3 landingPosition,
                                                           Engine::Vector3 lastAttachedVehicleRightDirection) const = 0;
    /// The piece of the lane the car last drove on.
    virtual sFlightJumpPiece GetJumpPiece(const std::string& trackPathID) const = 0;
};

/// What the car says when its flight's schedules are built.
struct sFlightScheduleContext {
    const IFlightLandingTrack* road = nullptr;
    /// The car the flip sound is sent for.
    VehicleComponent* vehicle = nullptr;
    std::string lastAttachedTrackPathID;
    Engine::Vector3 lastAttachedVehicleRightDirection;
    Engine::Vector3 currentForward = Engine::Vector3::forward;
    Engine::Vector3 currentUp = Engine::Vector3::up;
    /// The stunt controller's car stands upright.
    bool isUpright = true;
    /// The car is in the air-boost state, and the boost's time multiplier.
    bool inAirBoost = false;
    float airBoostDeltaTimeMultiplier = 1.0f;
    /// The car's stats allow tricks; asked through `askCanDoTrick` when set, and only for a
    /// flight that lands on a track (the question sets the car's trick flags).
    bool canDoTrick = false;
    std::function<bool()> askCanDoTrick;
    bool inBoostState = false;
    bool lastCollidedReceiverIsBounce = false;
    int bounceCount = 0;
};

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
    /// The car the flip sound is sent for.
    VehicleComponent* vehicle = nullptr;
};

class SimulationTransformAnimationHandler {
public:
    static constexpr float FORWARD_EVALUATION_MULTIPLIER = 0.5f;
    static constexpr float FORWARD_LERPING_EVALUATION_RATIO_INCREMENT = 0.1f;
    static constexpr float JUMP_TRICK_MINIMUM_SPEED = 10.0f;
    static constexpr float MINIMUM_JUMP_TRICK_DURATION = 0.5f;

    /// Levelling out before a long bounce or a bounce landing.
    static constexpr float LEVELLING_OUT_PITCH = 40.0f;
    static constexpr float LONG_BOUNCE_TIME = 0.5f;
    /// The tumble before a crash: a first spin for at most this over the speed per 5 units, then a roll.
    static constexpr float TUMBLE_FIRST_SPIN_TIME = 0.35f;

    /// Builds both schedules from the processed flight: levelling out, aiming at the landing
    /// lane, the flips (forced, in the air boost, back upright) with their sound, the jump trick,
    /// and the tumble before a crash.
    void CalculateVehicleTargetForwardInSimulationMode(const std::vector<VehicleSimulationDataPoint*>& simulationPath,
                                                       const sFlightScheduleContext& context,
                                                       Engine::RandomGenerator& random);

    /// A turn about one of the four horizontal axes, chosen uniformly.
    static Engine::Vector3 GetRandomJumpTrick(Engine::RandomGenerator& random);
    /// Schedules a jump trick up to 0.8 of the landing time when every condition holds; never twice
    /// in a row off the same piece.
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
    struct sFlightPlan;

    static void SendFlipSound(VehicleComponent* vehicle);
    void ClearTargetForwardDatas();
    void ClearStuntsDatas();
    /// Clears both schedules, finds the flight's landing, bounces and crash, and tries the jump trick.
    sFlightPlan PlanFlight(const std::vector<VehicleSimulationDataPoint*>& simulationPath,
                           const sFlightScheduleContext& context, Engine::RandomGenerator& random);
    /// Levelling out before a long bounce or a bounce landing; moves the start of what follows.
    void ScheduleLevellingOut(const sFlightPlan& plan, const sFlightScheduleContext& context, float& startTime,
                              bool& levelledOrLongGap);
    /// Aiming at the landing lane, and the flip (forced, in the air boost, back upright) with its sound.
    void ScheduleLanding(const sFlightPlan& plan, const sFlightScheduleContext& context, float startTime,
                         bool levelledOrLongGap);
    /// The tumble before a crash.
    void ScheduleTumble(const sFlightPlan& plan, float startTime, Engine::RandomGenerator& random);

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
