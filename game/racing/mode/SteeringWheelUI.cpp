/*
 * Turns an on-screen wheel to match a player's steering and decides whether its panel is visible.
 * Initialize ties it to a car and a direction controller, reads the saved settings and subscribes
 * to settings events; UpdateUIElements then eases the wheel toward the controller's ratio on each
 * call. Visibility rests on one flag, m_ShouldShow, which Initialize sets and a later settings
 * event for the same player mode overwrites. CleanUp ends the subscription and lets go of the car
 * and the controller.
 */
#include "game/racing/mode/SteeringWheelUI.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/racing/mode/RaceModeColorRampUtilities.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void SteeringWheelUI::Initialize(VehicleComponent* vehicle, IRaceInputDirectionController* controller) {
    m_VehicleComponent = vehicle;
    // Kept as a Behaviour reference and cast back in InputDirection. A controller that is not a
    // Behaviour is stored as null, and the wheel then does not turn.
    m_RaceInputDirectionController = dynamic_cast<Engine::Behaviour*>(controller);
    if (vehicle != nullptr && vehicle->GetVehicleDefinition()) {
        std::vector<Sprites::TamselSprite*> sprites;
        for (const Engine::Ref<Sprites::TamselSprite>& sprite : m_ColorRampedSprites) sprites.push_back(sprite.get());
        RaceModeColorRampUtilities::SetTamselSpritesToVehicleColor(
            vehicle->GetVehicleDefinition()->RacingUIColorRampIndex(), sprites);
    }
    // Without a car, the settings of player one's mode decide.
    const RaceControlsSettings::ePlayerMode mode = RaceControlsSettings::GetPlayerMode(
        vehicle != nullptr ? vehicle->PlayerID() : GameEnums::ePlayerID::PLAYER_ONE);
    m_ShouldShow =
        RaceControlsSettings::LoadShowSteeringWheel(mode) && RaceControlsSettings::LoadUseFingerControlScheme(mode);
    // Only the hidden case is applied here; a wanted wheel waits for Show or a settings event.
    if (!m_ShouldShow) Hide(true);
    Utilities::GameEventDispatcher::AddEventHandler<RaceControlsSettingsGameEvent>(
        {this, &SteeringWheelUI::OnRaceControlsSettings});
}

void SteeringWheelUI::UpdateUIElements(float deltaTime) {
    const IRaceInputDirectionController* controller = InputDirection();
    Engine::Transform* wheel = m_RotationTransform.get();
    if (controller == nullptr || wheel == nullptr) return;
    const float r = controller->CurrentMotionRangeRatio();
    const float lock = r < 0.0f ? STEERING_WHEEL_ROTATION_RANGE.Min : STEERING_WHEEL_ROTATION_RANGE.Max;
    // The sign of the ratio picks the lock and its size scales it, capped at 1: -0.5 gives 22.5
    // degrees, 0.5 gives -22.5, and -1.7 still gives 45.
    const float target = std::min(std::fabs(r), 1.0f) * lock;
    const float current = wheel->localEulerAngles().z;
    // Wraps the difference into -180..180 so the wheel takes the short way round. With a target of
    // 22.5 and a current angle read as 337.5, the difference of -315 becomes 45 instead of nearly
    // a full turn back.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < -180.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    const float smoothTime = controller->IsTouching() ? m_RotationSmoothDampTime : m_RotationResetSmoothDampTime;
    // The goal is current + delta rather than target, so it stays on the same turn as the current
    // angle. The velocity member carries over between calls and should not be reset each frame, or
    // the motion loses its smoothness.
    const float angle = Engine::Mathf::SmoothDamp(current, current + delta, m_SteeringWheelSmoothDampVelocity,
                                                  smoothTime, Engine::Mathf::Infinity, deltaTime);
    wheel->setLocalEulerAngles({0.0f, 0.0f, angle});
}

IRaceInputDirectionController* SteeringWheelUI::InputDirection() const {
    return dynamic_cast<IRaceInputDirectionController*>(m_RaceInputDirectionController.get());
}

void SteeringWheelUI::Show() {
    if (!m_ShouldShow) return;
    if (EliteUIPanel* panel = m_UIPanel.get()) panel->Show(false);
}

void SteeringWheelUI::Hide(bool hideImmediate) {
    EliteUIPanel* panel = m_UIPanel.get();
    if (panel == nullptr) return;
    if (hideImmediate)
        panel->Hide(0.0f, false, true);
    else
        panel->Hide(false);
}

void SteeringWheelUI::OnRaceControlsSettings(RaceControlsSettingsGameEvent& event) {
    const VehicleComponent* car = m_VehicleComponent.get();
    if (car == nullptr || event.m_PlayerMode != RaceControlsSettings::GetPlayerMode(car->PlayerID())) return;
    // Stored before the panel is looked up, so a later Show follows the new settings even if there
    // is no panel now.
    m_ShouldShow = event.m_ShowSteeringWheel && event.m_UseFingerSteeringControlScheme;
    EliteUIPanel* panel = m_UIPanel.get();
    if (panel == nullptr) return;
    if (m_ShouldShow)
        panel->Show(0.0f, false, true);
    else
        panel->Hide(0.0f, false, true);
}

void SteeringWheelUI::CleanUp() {
    // Names the same object and method pair that Initialize registered. OnDestroy comes through
    // here too, so the dispatcher is not left with a handler into a destroyed component.
    Utilities::GameEventDispatcher::RemoveEventHandler<RaceControlsSettingsGameEvent>(
        {this, &SteeringWheelUI::OnRaceControlsSettings});
    m_VehicleComponent = nullptr;
    m_RaceInputDirectionController = nullptr;
}

void SteeringWheelUI::OnDestroy() { CleanUp(); }

void SteeringWheelUI::DescribeFields(Engine::FieldTable<SteeringWheelUI>& f) {
    f.Field("m_RotationSmoothDampTime", &SteeringWheelUI::m_RotationSmoothDampTime);
    f.Field("m_RotationResetSmoothDampTime", &SteeringWheelUI::m_RotationResetSmoothDampTime);
    f.Field("m_UIPanel", &SteeringWheelUI::m_UIPanel);
    f.Field("m_RotationTransform", &SteeringWheelUI::m_RotationTransform);
    f.Field("m_ColorRampedSprites", &SteeringWheelUI::m_ColorRampedSprites);
}

}  // namespace Tamsel::Racing
