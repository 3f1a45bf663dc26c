// The guiding arrow shown with a human player's car: a keyframed sequence
// whose time follows the steering input (full left at its start, no input in
// the middle, full right at its end) through a critically damped spring. It
// shows only in the racing and boost states and only when the player's
// race-controls setting "ShowGuidingArrow" (per player mode) is on, and it
// sits on its player's camera layer.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/VehicleContext.h"

namespace Engine {
class Director;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class RaceControlsSettingsGameEvent;
class VehicleComponent;

class VehicleDirectionArrow : public Engine::Behaviour {
public:
    static constexpr float RESET_RATIO = 0.5f;
    static constexpr std::array<eVehicleStateID, 8> STATES_TO_SHOW_ARROW{
        eVehicleStateID::ENDLESS_NORMAL_RACING, eVehicleStateID::NORMAL_RACING,   eVehicleStateID::SPEED_BOOST,
        eVehicleStateID::TRICK_BOOST,           eVehicleStateID::END_DRIFT_BOOST, eVehicleStateID::RACE_START_BOOST,
        eVehicleStateID::ZIPPER_BOOST,          eVehicleStateID::ROCKET_BOOST};

    /// Seconds the arrow takes toward a held input.
    float m_ArrowLerpTime = 0.2f;
    /// Seconds it takes back to the middle.
    float m_ArrowResetLerpTime = 0.5f;
    Engine::Ref<Engine::GameObject> m_VisualContainer;
    Engine::Ref<Engine::Director> m_Timeline;

    /// Reads the player's setting, shows the arrow for a human car and puts
    /// it on the player's camera layer.
    void Initialize(VehicleComponent* vehicle);
    /// The car's frame, with the standard frame time.
    void DoUpdate(float deltaTime);
    void SetVisualStatus(bool isVisible);
    void CleanUp();

    bool ShouldShow() const { return m_ShouldShow; }
    float CurrentRatio() const { return m_CurrentTimeLineRatio; }

    static void DescribeFields(Engine::FieldTable<VehicleDirectionArrow>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRaceControlsSettings(RaceControlsSettingsGameEvent& event);
    bool IsMultiplayer() const;

    float m_CurrentTimeLineRatio = RESET_RATIO;  // where the sequence stands, 0..1
    float m_ArrowSmoothDampVelocity = 0.0f;      // the spring's speed
    bool m_ShouldShow = true;                    // the player's setting
    Engine::Ref<VehicleComponent> m_VehicleComponent;
};

}  // namespace Tamsel::Racing
