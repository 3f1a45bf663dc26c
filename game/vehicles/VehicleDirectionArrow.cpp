/*
 * Drives a steering arrow by scrubbing a timeline instead of playing it. Initialize loads the
 * player's setting, subscribes to setting changes and assigns the camera layer. From then on
 * DoUpdate decides visibility, turns the steering input into a target between 0 and 1, and eases
 * the stored ratio toward it. A settings event updates the same flag and runs DoUpdate itself, and
 * CleanUp ends the subscription.
 */
#include "game/vehicles/VehicleDirectionArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/motion/Director.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Utilities::GameEventDispatcher;

namespace {

eRaceControlsPlayerMode PlayerModeOf(const VehicleComponent& car, bool isMultiplayer) {
    return RaceControlSaveKeys::GetPlayerMode(car.PlayerID(), isMultiplayer);
}

}  // namespace

// Hidden from the start, although m_ShouldShow defaults to true, until Initialize or DoUpdate
// shows it.
void VehicleDirectionArrow::Awake() { SetVisualStatus(false); }

// Without a scene or its race mode queries the game counts as single player, which also decides
// the save key used.
bool VehicleDirectionArrow::IsMultiplayer() const {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    return race != nullptr && race->IsMultiplayer();
}

void VehicleDirectionArrow::Initialize(VehicleComponent* vehicle) {
    m_VehicleComponent = vehicle;
    if (vehicle == nullptr) return;
    const std::string key = RaceControlSaveKeys::GetSaveKeyForPlayerMode(RaceControlSaveKeys::SHOW_GUIDING_ARROW,
                                                                         PlayerModeOf(*vehicle, IsMultiplayer()));
    // The arrow is off when there is no save manager, and off is also the default passed to the
    // load.
    m_ShouldShow = !Saving::SaveManager::IsInstanceNull() && Saving::SaveManager::Instance()->Load(key, false);
    SetVisualStatus(vehicle->IsHuman() && m_ShouldShow);
    // Subscribed for computer-driven cars too; DoUpdate turns those away. CleanUp must remove the
    // same object and method pair.
    GameEventDispatcher::AddEventHandler<RaceControlsSettingsGameEvent>(
        {this, &VehicleDirectionArrow::OnRaceControlsSettings});
    if (Engine::GameObject* container = m_VisualContainer.get()) {
        const std::string_view layer = vehicle->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE
                                           ? GameConstants::LayerInfo::LayerNames::RACE_CAM_NAME
                                           : GameConstants::LayerInfo::LayerNames::RACE_CAM_2_NAME;
        Extensions::SceneNodeExtensions::SetLayer(container, layer, true);
    }
}

void VehicleDirectionArrow::DoUpdate(float deltaTime) {
    const VehicleComponent* car = m_VehicleComponent.get();
    if (car == nullptr || !car->IsHuman()) return;
    const std::optional<eVehicleStateID> state = car->GetVehicleContext()->CurrentStateID();
    const bool showState =
        state.has_value() && std::ranges::find(STATES_TO_SHOW_ARROW, *state) != STATES_TO_SHOW_ARROW.end();
    // Returning here leaves the ratio and the spring's speed untouched, so an arrow shown again
    // goes on from where it stood.
    if (!showState || !m_ShouldShow) {
        SetVisualStatus(false);
        return;
    }
    SetVisualStatus(true);
    const std::optional<float> input = car->CurrentInputRatio();
    float target = RESET_RATIO;
    if (input.has_value()) {
        // Input beyond -1..1 is clamped to keep the target within the timeline. An input of -0.4
        // gives 0.5 - 0.5 * 0.4 = 0.3, and an input of 3 gives 1.0.
        const float size = std::min(std::fabs(*input), 1.0f);
        target = *input >= 0.0f ? RESET_RATIO + 0.5f * size : RESET_RATIO - 0.5f * size;
    }
    // A zero input and a missing one both aim at the middle and use the slower return time.
    const bool steering = input.has_value() && *input != 0.0f;
    // The spring's speed is passed by reference and must persist between frames for the motion to
    // stay smooth.
    m_CurrentTimeLineRatio = Engine::Mathf::SmoothDamp(m_CurrentTimeLineRatio, target, m_ArrowSmoothDampVelocity,
                                                       steering ? m_ArrowLerpTime : m_ArrowResetLerpTime,
                                                       Engine::Mathf::Infinity, deltaTime);
    if (Engine::Director* timeline = m_Timeline.get()) {
        // At ratio 0.3 a 2 s timeline is put at 0.6 s. It is evaluated only when that time differs
        // from its current one.
        const double time = timeline->duration() * m_CurrentTimeLineRatio;
        if (time != timeline->time()) timeline->Evaluate(time);
    }
}

void VehicleDirectionArrow::SetVisualStatus(bool isVisible) {
    if (Engine::GameObject* container = m_VisualContainer.get()) container->SetActive(isVisible);
}

void VehicleDirectionArrow::OnRaceControlsSettings(RaceControlsSettingsGameEvent& event) {
    const VehicleComponent* car = m_VehicleComponent.get();
    // In multiplayer each car reacts only to changes made for its own player mode.
    if (car == nullptr || event.m_PlayerMode != PlayerModeOf(*car, IsMultiplayer())) return;
    m_ShouldShow = event.m_ShowGuidingArrow;
    // Applies the new setting at once instead of waiting for the car's next frame.
    DoUpdate(Engine::Time::deltaTime());
}

void VehicleDirectionArrow::CleanUp() {
    GameEventDispatcher::RemoveEventHandler<RaceControlsSettingsGameEvent>(
        {this, &VehicleDirectionArrow::OnRaceControlsSettings});
    m_VehicleComponent = nullptr;
}

// The event handler is bound to this object, so it must be removed before the object goes away.
void VehicleDirectionArrow::OnDestroy() { CleanUp(); }

void VehicleDirectionArrow::DescribeFields(Engine::FieldTable<VehicleDirectionArrow>& fields) {
    fields.Field("m_ArrowLerpTime", &VehicleDirectionArrow::m_ArrowLerpTime);
    fields.Field("m_ArrowResetLerpTime", &VehicleDirectionArrow::m_ArrowResetLerpTime);
    fields.Field("m_VisualContainer", &VehicleDirectionArrow::m_VisualContainer);
    fields.Field("m_Timeline", &VehicleDirectionArrow::m_Timeline);
}

}  // namespace Tamsel::Racing
