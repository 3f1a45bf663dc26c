/*
 * Runs the volcano on three timers that UpdateComponent advances with the frame's delta. The burst
 * timer sets the rhythm: the ripple is due at 5 seconds and the shake at 7, and the burst's
 * handler at 10 restarts all three for the next round. The shake reads a list of player cameras,
 * filled in Initialize and topped up before each shake, and scales its strength by the distance
 * from the car to the piece. Initialize must run first, since it hooks up the callbacks and copies
 * the arrow material that CleanUp later gives back.
 */
#include "game/tracks/stations/VolcanoTrackPiece.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "game/audio/GameAudioEvents.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

void VolcanoTrackPiece::Initialize(GridObject* gridObject) {
    TrackPieceComponent::Initialize(gridObject);
    m_LavaBurstCooldownTimer.OnDone = [this] { OnLavaBurstCooldownDone(); };
    m_LavaRippleCooldownTimer.OnDone = [this] { OnLavaRippleCooldownDone(); };
    m_CameraShakeCooldownTimer.OnDone = [this] { OnCameraShakeCooldownDone(); };
    m_LavaBurstCooldownTimer.Start(LAVA_BURST_COOLDOWN);
    m_LavaRippleCooldownTimer.Start(LAVA_RIPPLE_COOLDOWN);
    m_CameraShakeCooldownTimer.Start(CAMERA_SHAKE_COOLDOWN);
    m_DuplicateMatGroupId = StationPieces::DuplicateRendererMaterial(m_ArrowsRenderer.get(), *this);
    GetPlayersRacingModeCameraController();
}

// Stops early once the list holds as many cameras as there are player vehicles, so repeated calls
// cost little. Human cars without a camera yet are passed over and can be picked up by a later
// call.
void VolcanoTrackPiece::GetPlayersRacingModeCameraController() {
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    if (vehicles == nullptr || StationPieces::RacingContext() == nullptr) return;
    if (static_cast<int>(m_PlayerCameras.size()) >= vehicles->NumberOfPlayerVehicles()) return;
    for (const auto& listed : vehicles->Vehicles()) {
        const VehicleComponent* car = listed.get();
        if (car == nullptr || !car->IsHuman()) continue;
        RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(car);
        if (camera == nullptr) continue;
        const bool known = std::any_of(m_PlayerCameras.begin(), m_PlayerCameras.end(),
                                       [camera](const auto& entry) { return entry.get() == camera; });
        if (!known) m_PlayerCameras.emplace_back(camera);
    }
}

void VolcanoTrackPiece::UpdateComponent(float deltaTime) {
    TrackPieceComponent::UpdateComponent(deltaTime);
    // The burst goes first: when it fires, it restarts the other two before they receive this
    // frame's delta.
    m_LavaBurstCooldownTimer.UpdateTimer(deltaTime);
    m_LavaRippleCooldownTimer.UpdateTimer(deltaTime);
    m_CameraShakeCooldownTimer.UpdateTimer(deltaTime);
}

void VolcanoTrackPiece::OnLavaBurstCooldownDone() {
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::VOLCANO_ERUPT, nullptr,
                                                eTerrainType::ASPHALT);
    StationPieces::Play(m_LavaBurst.get());
    m_LavaBurstCooldownTimer.Restart();
    m_LavaRippleCooldownTimer.Restart();
    m_CameraShakeCooldownTimer.Restart();
}

// Does not restart its own timer; the burst's handler does, which ties the ripple to the eruption.
void VolcanoTrackPiece::OnLavaRippleCooldownDone() { StationPieces::Play(m_LavaRipple.get()); }

float VolcanoTrackPiece::ShakeStrengthAt(float distance) const {
    // Written as a negated "less than", so a NaN distance also gives no shake.
    if (!(distance < m_MaximumDistance)) return 0.0f;
    // At the volcano itself (or closer than the minimum) the shake is full:
    // no division by a zero distance.
    if (!(distance > 0.0f)) return m_CameraShakeStrength;
    // With strength 2 and minimum 10, a car at 20 gets 2 * 10 / 20 = 1. At 5 the quotient is 4,
    // which the cap brings back to 2.
    return std::min(m_CameraShakeStrength * m_MinimumDistance / distance, m_CameraShakeStrength);
}

void VolcanoTrackPiece::OnCameraShakeCooldownDone() {
    // Looks again for cameras that did not exist yet when Initialize ran.
    GetPlayersRacingModeCameraController();
    const Engine::Vector3 volcano = transform()->position();
    for (const auto& entry : m_PlayerCameras) {
        RacingModeCameraController* camera = entry.get();
        const Engine::Component* car = camera != nullptr ? camera->m_Vehicle.get() : nullptr;
        if (car == nullptr) continue;
        const float distance = Engine::Vector3::Distance(car->transform()->position(), volcano);
        // Out of range, the camera gets no call at all rather than a shake of zero strength.
        if (!(distance < m_MaximumDistance)) continue;
        const float strength = ShakeStrengthAt(distance);
        camera->TriggerCameraShake(Engine::Vector3{strength, strength, strength}, CAMERA_SHAKE_DURATION);
    }
    // Sent once per rumble, even when no camera was close enough to shake.
    Audio::StadiumAudioEvents::TriggerEvent(Audio::StadiumAudioEvents::eEventType::VOLCANO_ERUPT, gameObject());
}

void VolcanoTrackPiece::OnRaceValidated() {
    TrackPieceComponent::OnRaceValidated();
    StationPieces::SetArrowTiling(m_ArrowsRenderer.get(), IsPieceConnectedBackwards(this), FORWARD_ARROW_TILING,
                                  BACKWARD_ARROW_TILING);
}

void VolcanoTrackPiece::CleanUp() {
    TrackPieceComponent::CleanUp();
    for (ManualUpdateTimer* timer :
         {&m_LavaBurstCooldownTimer, &m_LavaRippleCooldownTimer, &m_CameraShakeCooldownTimer}) {
        timer->Stop();
        // The callbacks capture this piece, so they are dropped along with the stop.
        timer->OnDone = nullptr;
    }
    StationPieces::DeleteMaterialGroup(m_DuplicateMatGroupId);
}

void VolcanoTrackPiece::DescribeFields(Engine::FieldTable<VolcanoTrackPiece>& fields) {
    fields.Field("m_ArrowsRenderer", &VolcanoTrackPiece::m_ArrowsRenderer);
    fields.Field("m_LavaBurst", &VolcanoTrackPiece::m_LavaBurst);
    fields.Field("m_LavaRipple", &VolcanoTrackPiece::m_LavaRipple);
    fields.Field("m_CameraShakeStrength", &VolcanoTrackPiece::m_CameraShakeStrength);
    fields.Field("m_MinimumDistance", &VolcanoTrackPiece::m_MinimumDistance);
    fields.Field("m_MaximumDistance", &VolcanoTrackPiece::m_MaximumDistance);
}

}  // namespace Tamsel::Racing
