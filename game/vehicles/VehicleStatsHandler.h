// The car's stats: its own copy of its race parameters and the stat
// modifiers acting on it, from which it computes the car's maximum
// velocity (never below 10 % of its base), acceleration, deceleration,
// friction override, absolute and applied velocity and invulnerability, and
// pushes them into the car's simulation. Timed and distance-limited
// modifiers get one duration record per addition; a record's end removes
// one list entry of its modifier. Added and removed modifiers are announced
// on the game event bus.
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/framework/vehicles/VehicleRaceParameters.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/vehicles/DurationModifierData.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleGameEvents.h"
#include "game/vehicles/VehicleUniqueStats.h"

namespace Tamsel::Racing::Vehicles {
class VehicleStats;
}

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleSimulationController;

class VehicleStatsHandler {
public:
    using ModifierPtr = std::shared_ptr<StatsModifiers>;
    /// The maximum velocity never falls below this share of the edge-adjusted base.
    static constexpr float MIN_MAX_SPEED_AFTER_REDUCTION_PRECENTAGE = 0.1f;

    VehicleStatsHandler();
    ~VehicleStatsHandler();
    VehicleStatsHandler(const VehicleStatsHandler&) = delete;
    VehicleStatsHandler& operator=(const VehicleStatsHandler&) = delete;

    /// Keeps both; the first time, the car's own copy of its race parameters is made.
    void Initialize(const Vehicles::VehicleStats* vehicleStats, VehicleSimulationController* simulation,
                    VehicleComponent* vehicle);
    /// New stats (the AI's edges changed): unique stats synced, stats pushed.
    void RefreshVehicleStats(const Vehicles::VehicleStats* vehicleStats);
    /// The records advance (done ones removed), the stats are pushed, the boost effects updated.
    void UpdateTime(float deltaTime);
    void CleanUp();

    // --- Modifiers
    /// Nothing while locked, for none, or for one present when added only once.
    void AddModifier(const ModifierPtr& modifier, bool addOnlyOnce);
    /// A held boost is released instead of removed; otherwise its records and one entry go.
    void RemoveModifier(const ModifierPtr& modifier, bool doUpdate);
    void RemoveAllModifiersOfType(const ModifierPtr& modifier);
    void AddDriftZoneModifier() { AddModifier(m_NoDriftStatsModifier, true); }
    void RemoveDriftZoneModifier() { RemoveModifier(m_NoDriftStatsModifier, true); }
    /// Removes the modifiers flagged to clear on a crash (their records run on).
    void ClearOnCrashStats();
    /// Empties everything and unlocks, without a push or events.
    void ResetAllModifiers();
    /// While locked no modifier is added (a finished car keeps its slow-down).
    void LockModifiers(bool value) { m_ModifiersLocked = value; }
    bool AreModifiersLocked() const { return m_ModifiersLocked; }
    const std::vector<ModifierPtr>& Modifiers() const { return m_StatsModifiers; }
    const std::vector<std::unique_ptr<DurationModifierData>>& TimedModifierDatas() const {
        return m_TimedModifierDatas;
    }
    /// The drift-zone modifier (set on the car's template).
    ModifierPtr m_NoDriftStatsModifier;

    // --- Values
    /// Values ≤ 0 are computed; then velocity, acceleration and friction go to the simulation.
    void UpdateSimulatorStats(float customMaxVelocity = -1.0f, float customMaxAcceleration = -1.0f);
    float GetRawMaxVelocity() const;
    float GetEdgeAdjustedBaseMaxVelocity() const;
    float GetMaxVelocity() const;
    float GetMaxAcceleration() const;
    float GetDeceleration() const;
    float GetOverrideFriction() const;
    float GetAbsoluteVelocity() const;
    float GetAppliedVelocity() const;
    float GetMaxVelocityMultiplier() const {
        float ratio = 0.0f;
        return GetMaxVelocityMultiplier(ratio);
    }
    float GetMaxVelocityMultiplier(float& ratio) const;
    float GetBoostDuration() const;
    bool InBoostEffect() const { return GetBoostDuration() > 0.0f; }
    bool IsInvulnerable() const;
    /// The velocity difference scaled by the car's edges.
    float GetAdjustedVelocityDifference(const StatsModifiers& modifier, float value) const;
    float GetAdjustedAccelerationDifference(const StatsModifiers& modifier, float value) const;

    /// Spends the invulnerability: counted, then announced (a shield ends on it).
    void UseInvulnerability() {
        ++m_InvulnerabilitiesUsed;
        m_OnInvulnerabilityUsed.Invoke();
    }
    Tamsel::Event<>& OnInvulnerabilityUsed() { return m_OnInvulnerabilityUsed; }
    bool m_DebugInvulnerable = false;

    /// The endless runner's pickups lengthen a running boost whose modifier is named after the type.
    void SetBoostDuration(float duration, eVehiclePowerupPickupType type);

    const Vehicles::VehicleStats* VehicleStats() const { return m_VehicleStats; }
    /// The car's own trick flags (the stats' trick queries fill them).
    Vehicles::VehicleTrickState& TrickState() { return m_TrickState; }
    const Vehicles::VehicleTrickState& TrickState() const { return m_TrickState; }
    VehicleRaceParameters* RuntimeVehicleRaceParameters() const { return m_RuntimeVehicleRaceParameters.get(); }
    /// The car's input data (defaults when the stats have none).
    const VehicleRaceInputData& RaceInputData() const;
    /// The guardrail slow-down of the input data, or none.
    ModifierPtr GuardrailSlowdownModifier() const;
    VehicleUniqueStats& UniqueStats() { return m_VehicleUniqueStats; }
    const VehicleUniqueStats& UniqueStats() const { return m_VehicleUniqueStats; }

    // --- What tests read: the invulnerabilities used up.
    int InvulnerabilitiesUsed() const { return m_InvulnerabilitiesUsed; }

private:
    void OnRecordDone(DurationModifierData* record);
    void RemoveRecord(DurationModifierData* record);
    void UpdateBoostEffects();
    void SyncUniqueStats();
    float TraveledDistance() const;
    void DispatchAdded(const ModifierPtr& modifier);
    void DispatchRemoved(const ModifierPtr& modifier);

    VehicleUniqueStats m_VehicleUniqueStats;
    const Vehicles::VehicleStats* m_VehicleStats = nullptr;
    Vehicles::VehicleTrickState m_TrickState;  // the running trick's flags
    VehicleSimulationController* m_VehicleSimulationController = nullptr;
    VehicleComponent* m_VehicleComponent = nullptr;
    std::shared_ptr<VehicleRaceParameters> m_RuntimeVehicleRaceParameters;
    std::vector<ModifierPtr> m_StatsModifiers;
    std::vector<std::unique_ptr<DurationModifierData>> m_TimedModifierDatas;
    bool m_ModifiersLocked = false;
    Tamsel::Event<> m_OnInvulnerabilityUsed;
    int m_InvulnerabilitiesUsed = 0;
};

}  // namespace Tamsel::Racing
