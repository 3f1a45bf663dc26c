// The on-screen steering wheel of a player: turns with the steering ratio of
// the player's direction controller (full left lock +45 degrees, full right
// -45), quickly while a finger steers and slowly back when it lets go, and
// shows only with finger steering and the player's "ShowSteeringWheel".
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/MinMax.h"
#include "game/racing/hud/RaceControlWidgets.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class EliteUIPanel;
class RaceControlsSettingsGameEvent;
class VehicleComponent;

class SteeringWheelUI : public Engine::Behaviour, public ISteeringWheelUI {
public:
    /// Degrees: full left lock at Min, full right lock at Max.
    static constexpr Types::MinMaxFloat STEERING_WHEEL_ROTATION_RANGE{45.0f, -45.0f};

    // --- Set with the scene
    float m_RotationSmoothDampTime = 0.05f;       // seconds, while a finger steers
    float m_RotationResetSmoothDampTime = 0.25f;  // seconds, back to straight
    Engine::Ref<EliteUIPanel> m_UIPanel;          // the wheel's sliding panel
    Engine::Ref<Engine::Transform> m_RotationTransform;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_ColorRampedSprites;  // tinted in the car's colour

    /// The car's colour on the sprites, whether to show from the settings, the settings event.
    void Initialize(VehicleComponent* vehicle, IRaceInputDirectionController* controller) override;
    /// Every frame: toward the ratio's angle the short way, by smooth damping.
    void UpdateUIElements(float deltaTime) override;
    /// Slides in, only when the player wants the wheel.
    void Show() override;
    void Hide(bool hideImmediate) override;
    void CleanUp() override;

    bool ShouldShow() const { return m_ShouldShow; }

    static void DescribeFields(Engine::FieldTable<SteeringWheelUI>& f);

protected:
    void OnDestroy() override;

private:
    void OnRaceControlsSettings(RaceControlsSettingsGameEvent& event);

    float m_SteeringWheelSmoothDampVelocity = 0.0f;    // the damping's own velocity
    Engine::Ref<VehicleComponent> m_VehicleComponent;  // the player's car
    /// The steering input the wheel follows, while its component lives.
    IRaceInputDirectionController* InputDirection() const;

    Engine::Ref<Engine::Behaviour> m_RaceInputDirectionController;  // an IRaceInputDirectionController
    bool m_ShouldShow = false;                                      // finger steering with the wheel wanted
};

}  // namespace Tamsel::Racing
