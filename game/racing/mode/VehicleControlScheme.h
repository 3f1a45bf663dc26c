// The base of the race's steering schemes: whose car a scheme steers,
// whether it takes touches, its steering ratio in -1..1 (negative steers
// left) and the events raised when steering input starts and stops. The
// car is looked up through the scene's car register each time; it may be
// missing, and every step that touches it is then skipped.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleManager;

class VehicleControlScheme : public Engine::Behaviour {
public:
    using SchemeEvent = Tamsel::Event<VehicleControlScheme*>;

    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;  // set per HUD with the scene

    /// Whether a finger is steering now (false in the base).
    virtual bool IsTouching() const { return false; }
    bool AreTouchesActive() const { return m_AreTouchesActive; }
    float CurrentMotionRangeRatio() const { return m_CurrentMotionRangeRatio; }

    virtual void Initialize() {}
    /// Drops both events' handlers.
    virtual void CleanUp();
    virtual void SetTouchesActive(bool active) { m_AreTouchesActive = active; }
    virtual void UpdateControlScheme(float /*deltaTime*/) {}

    SchemeEvent& OnInputBegan() { return m_OnInputBegan; }
    SchemeEvent& OnInputEnded() { return m_OnInputEnded; }

    static void DescribeFields(Engine::FieldTable<VehicleControlScheme>& f);

protected:
    /// The scene's car register, or null.
    static VehicleManager* Vehicles();
    /// The car of m_PlayerID, or null.
    VehicleComponent* Vehicle() const;
    /// Writes the car's steering target (when there is a car).
    void SetRotationSpeedTarget(float target) const;
    void SetRatio(float ratio);

    bool m_AreTouchesActive = false;         // the scheme accepts touches
    float m_CurrentMotionRangeRatio = 0.0f;  // -1..1
    SchemeEvent m_OnInputBegan;              // steering input started
    SchemeEvent m_OnInputEnded;              // steering input stopped
};

}  // namespace Tamsel::Racing
