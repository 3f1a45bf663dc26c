// The trampoline of a jump piece: the first car whose cast reaches it is
// thrown three tiles on along the trampoline's forward direction, at 60
// degrees; further cars drive over it until the thrown car is back on the road.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {
class VehicleComponent;
}

namespace Tamsel::Racing::Grids::SpecialPieces {

class JumpCollider : public CollisionCastReceiver {
public:
    static constexpr float TRAJECTORY_ANGLE = 60.0f;
    static constexpr float LAUNCH_DISTANCE_TILES = 3.0f;
    /// The flight starts with this fraction of the launch velocity that reaches the landing point.
    static constexpr float LAUNCH_VELOCITY_FRACTION = 0.2f;

    /// The base processing, then the throw of a car allowed to trigger it while the trampoline is armed.
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The thrown car landed: it is attached to the road again and the trampoline re-arms.
    void OnVehicleSimulationHitGround();
    /// The base clean-up; a trampoline cleaned up while a car is in the air re-arms.
    void CleanUp() override;
    /// Re-arms when the thrown car is gone or is no longer in its flight (reset, respawn, crash)
    /// without having landed through this trampoline.
    void Update() override;

    /// The car in the air from this trampoline, or none.
    VehicleComponent* ThrownVehicle() const { return _vehicle.get(); }
    /// The landing point of a throw from `position`, `tileSize` long tiles along `forward`.
    static Engine::Vector3 GetLandingPoint(Engine::Vector3 position, Engine::Vector3 forward, float tileSize);

    std::vector<std::string>& SFXOnTrampoline() { return _sfxOnTrampoline; }
    std::vector<std::string>& SFXOnGround() { return _sfxOnGround; }

    static void DescribeFields(Engine::FieldTable<JumpCollider>& f);

private:
    /// The trampoline's forward direction in the race direction of its piece.
    Engine::Vector3 LaunchForward() const;
    /// Collider on again and the thrown car forgotten (its landing no longer heard).
    void Rearm();
    void RearmWhenFlightEnded();
    void EnableCollider(bool enabled) const;

    std::vector<std::string> _sfxOnTrampoline;
    std::vector<std::string> _sfxOnGround;
    float _sfxDistance = 10.0f;
    Engine::Ref<VehicleComponent> _vehicle;
    bool m_IsCarryingVehicle = false;  // a car thrown by this trampoline has not come back yet
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
