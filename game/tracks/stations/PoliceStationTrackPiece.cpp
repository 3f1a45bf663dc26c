#include "game/tracks/stations/PoliceStationTrackPiece.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/extensions/IListExtensions.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/framework/vehicles/VehicleEdgeType.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/vehicles/BaseObstacleTrigger.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

void PoliceStationSetColliderEnabled(Engine::Collider* collider, bool enabled) {
    if (collider != nullptr) collider->setEnabled(enabled);
}

bool PoliceStationIsSturdy(const VehicleComponent& car) {
    return car.GetVehicleDefinition() &&
           car.GetVehicleDefinition()->m_VehicleStats.GetNumberOfEdges(Vehicles::eVehicleEdgeType::STURDY) > 0.0f;
}

}  // namespace

// ---------------------------------------------------------------- the station

void PoliceStationTrackPiece::Initialize(GridObject* gridObject) {
    TrackPieceComponent::Initialize(gridObject);
    // The station drives its doors itself: each registers with the race's collision manager.
    for (const auto& receiver : m_PoliceCollisionCastReceivers)
        if (CollisionCastReceiver* door = receiver.get()) door->Initialize(gridObject);
    if (StationPieces::RacingContext() != nullptr) return;
    m_LightTimer = std::make_unique<ManualUpdateTimer>(m_LightDelay);
    m_LightTimer->OnDone = [this] { StartLightSequence(); };
}

void PoliceStationTrackPiece::OnObjectPlacedOnGrid() {
    TrackPieceComponent::OnObjectPlacedOnGrid();
    if (m_LightTimer) m_LightTimer->Start();
}

void PoliceStationTrackPiece::OnObjectRemovedFromGrid() {
    TrackPieceComponent::OnObjectRemovedFromGrid();
    if (m_LightTimer) m_LightTimer->Stop();
}

void PoliceStationTrackPiece::StartLightSequence() {
    if (m_LightTimer) m_LightTimer->Restart();
    StationPieces::Play(m_LightDirector.get());
}

void PoliceStationTrackPiece::UpdateComponent(float deltaTime) {
    TrackPieceComponent::UpdateComponent(deltaTime);
    if (m_LightTimer) m_LightTimer->UpdateTimer(deltaTime);
    for (const auto& receiver : m_PoliceCollisionCastReceivers)
        if (CollisionCastReceiver* door = receiver.get()) door->UpdateCollisionCastReceiver(deltaTime);
}

void PoliceStationTrackPiece::CleanUp() {
    TrackPieceComponent::CleanUp();
    for (const auto& receiver : m_PoliceCollisionCastReceivers)
        if (CollisionCastReceiver* door = receiver.get()) door->CleanUp();
    if (m_LightTimer) m_LightTimer->OnDone = nullptr;
    m_LightTimer.reset();
}

void PoliceStationTrackPiece::DescribeFields(Engine::FieldTable<PoliceStationTrackPiece>& fields) {
    fields.Field("m_LightDelay", &PoliceStationTrackPiece::m_LightDelay);
    fields.Field("m_LightDirector", &PoliceStationTrackPiece::m_LightDirector);
    fields.Field("m_PoliceCollisionCastReceivers", &PoliceStationTrackPiece::m_PoliceCollisionCastReceivers);
}

// ---------------------------------------------------------------- swinging doors

void PoliceStationDoorCollider::Initialize(GridObject* gridObject) {
    CollisionCastReceiver::Initialize(gridObject);
    m_ResetTimer.Stop();
    m_ResetTimer.SetStartTime(RESET_TIME);
    m_ResetTimer.OnDone = [this] { OnReset(); };
    OnReset();
}

void PoliceStationDoorCollider::OnReset() {
    m_RotationTweener.Kill();
    Utilities::TRUtilities::ResetLocal(m_PoliceDoor.get());
    PoliceStationSetColliderEnabled(m_Collider.get(), true);
}

void PoliceStationDoorCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    // An open door lets cars through: a hit restarts nothing until it is reset.
    if (const Engine::Collider* collider = m_Collider.get(); collider != nullptr && !collider->enabled()) return;
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    OpenDoor(ANIMATION_DURATION);
    m_ResetTimer.Start(RESET_TIME);
}

void PoliceStationDoorCollider::OpenDoor(float duration) {
    const bool backwards = IsPieceConnectedBackwards(m_TriggerTrackPiece.get());
    const Engine::Vector3 side = backwards ? BACK_ROTATION : FORWARD_ROTATION;
    if (m_DoorPosition == ePoliceDoorPosition::RIGHT)
        m_RotationToApply = side;
    else if (m_DoorPosition == ePoliceDoorPosition::LEFT)
        m_RotationToApply = Engine::Vector3{-side.x, -side.y, -side.z};
    m_RotationTweener.Kill();
    if (Engine::Transform* door = m_PoliceDoor.get()) {
        if (duration <= 0.0f)
            door->setLocalEulerAngles(m_RotationToApply);
        else
            m_RotationTweener = Engine::Tweening::DOLocalRotate(door, m_RotationToApply, duration);
    }
    PoliceStationSetColliderEnabled(m_Collider.get(), false);
}

void PoliceStationDoorCollider::UpdateCollisionCastReceiver(float deltaTime) {
    CollisionCastReceiver::UpdateCollisionCastReceiver(deltaTime);
    m_ResetTimer.UpdateTimer(deltaTime);
}

void PoliceStationDoorCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_ResetTimer.Stop();
    m_ResetTimer.OnDone = nullptr;
    m_RotationTweener.Kill();
}

void PoliceStationDoorCollider::DescribeFields(Engine::FieldTable<PoliceStationDoorCollider>& fields) {
    fields.Field("m_PoliceDoor", &PoliceStationDoorCollider::m_PoliceDoor);
    fields.Field("m_DoorPosition", &PoliceStationDoorCollider::m_DoorPosition);
}

// ---------------------------------------------------------------- the jail door

void PoliceStationJailDoorCollider::Initialize(GridObject* gridObject) {
    CollisionCastReceiver::Initialize(gridObject);
    const bool backwards = IsPieceConnectedBackwards(m_TriggerTrackPiece.get());
    if (Engine::Transform* vfx = m_VFX.get())
        vfx->setLocalPosition(backwards ? VFX_BACKWARD_OFFSET : VFX_FORWARD_OFFSET);
    m_BreakDirector = backwards ? m_JailDoorBreakDirectorReverse.get() : m_JailDoorBreakDirectorForward.get();
    m_RespawnTimer.Stop();
    m_RespawnTimer.SetStartTime(RESPAWN_TIME);
    m_RespawnTimer.OnDone = [this] { OnRespawn(); };
    OnRespawn();
    if (GameSceneContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &PoliceStationJailDoorCollider::OnRacingContextStatusUpdate});
    m_RacingModeContext = StationPieces::RacingContext();
    if (GameSceneContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Add({this, &PoliceStationJailDoorCollider::OnRacingContextStatusUpdate});
}

void PoliceStationJailDoorCollider::OnRespawn() {
    StationPieces::Play(m_JailDoorMovementDirector.get());
    Utilities::TRUtilities::ResetLocal(m_JailDoor.get());
    PoliceStationSetColliderEnabled(m_Collider.get(), true);
}

void PoliceStationJailDoorCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car != nullptr) {
        if (PoliceStationIsSturdy(*car))
            TriggerMiniBoost(car);
        else if (car->GetVehicleStatsHandler().IsInvulnerable())
            car->GetVehicleStatsHandler().UseInvulnerability();
        else
            TriggerNegativeEffectOnVehicle(car);
    }
    StationPieces::Play(m_BreakDirector.get());
    if (Engine::Director* sliding = m_JailDoorMovementDirector.get()) sliding->Pause();
    StationPieces::Play(m_CloudsParticles.get());
    StationPieces::Play(m_DebrisParticles.get());
    StationPieces::Play(m_SparkParticles.get());
    PoliceStationSetColliderEnabled(m_Collider.get(), false);
    m_RespawnTimer.Start(RESPAWN_TIME);
    if (m_RacingModeContext.get() != nullptr)
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::PRISON_CELL_CRASH, car, -1,
                                                      -1.0f, nullptr, gameObject());
}

void PoliceStationJailDoorCollider::TriggerMiniBoost(VehicleComponent* vehicle) {
    if (vehicle != nullptr) vehicle->GetVehicleTrackPieceAnimationController().TriggerTrackBoost(MINI_BOOST_DURATION);
}

void PoliceStationJailDoorCollider::TriggerNegativeEffectOnVehicle(VehicleComponent* vehicle) {
    if (vehicle != nullptr && m_StatsModifier) vehicle->GetVehicleStatsHandler().AddModifier(m_StatsModifier, true);
}

void PoliceStationJailDoorCollider::ProcessJailDoorStartMoving() {
    const TrackPieceComponent* piece = m_TriggerTrackPiece.get();
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    if (m_RacingModeContext.get() == nullptr || piece == nullptr || vehicles == nullptr) return;
    for (const auto& listed : vehicles->Vehicles()) {
        const VehicleComponent* car = listed.get();
        if (car != nullptr && piece->IsVehicleOnTracks(car->VehicleBase()))
            Audio::StadiumAudioEvents::TriggerEvent(Audio::StadiumAudioEvents::eEventType::PRISON_CELL_SLIDE,
                                                    gameObject());
    }
}

void PoliceStationJailDoorCollider::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                             const Engine::Marker& marker) {
    if (marker.name == START_MOVING_SIGNAL) ProcessJailDoorStartMoving();
}

void PoliceStationJailDoorCollider::OnRacingContextStatusUpdate() {
    const std::optional<bool> paused = RacePausedOrPlaying(m_RacingModeContext.get());
    if (!paused) return;
    const bool pause = *paused;
    for (Engine::Director* sequence : {m_JailDoorMovementDirector.get(), m_JailDoorBreakDirectorForward.get(),
                                       m_JailDoorBreakDirectorReverse.get()}) {
        if (sequence == nullptr) continue;
        if (pause && sequence->isPlaying())
            sequence->Pause();
        else if (!pause && sequence->state() == Engine::PlayState::Paused)
            sequence->Resume();
    }
}

void PoliceStationJailDoorCollider::UpdateCollisionCastReceiver(float deltaTime) {
    CollisionCastReceiver::UpdateCollisionCastReceiver(deltaTime);
    m_RespawnTimer.UpdateTimer(deltaTime);
}

void PoliceStationJailDoorCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_RespawnTimer.Stop();
    m_RespawnTimer.OnDone = nullptr;
    if (GameSceneContext* race = m_RacingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &PoliceStationJailDoorCollider::OnRacingContextStatusUpdate});
    m_RacingModeContext = nullptr;
}

void PoliceStationJailDoorCollider::DescribeFields(Engine::FieldTable<PoliceStationJailDoorCollider>& fields) {
    fields.Field("m_StatsModifier", &PoliceStationJailDoorCollider::m_StatsModifier);
    fields.Field("m_JailDoorMovementDirector", &PoliceStationJailDoorCollider::m_JailDoorMovementDirector);
    fields.Field("m_JailDoorBreakDirectorForward", &PoliceStationJailDoorCollider::m_JailDoorBreakDirectorForward);
    fields.Field("m_JailDoorBreakDirectorReverse", &PoliceStationJailDoorCollider::m_JailDoorBreakDirectorReverse);
    fields.Field("m_CloudsParticles", &PoliceStationJailDoorCollider::m_CloudsParticles);
    fields.Field("m_DebrisParticles", &PoliceStationJailDoorCollider::m_DebrisParticles);
    fields.Field("m_SparkParticles", &PoliceStationJailDoorCollider::m_SparkParticles);
    fields.Field("m_VFX", &PoliceStationJailDoorCollider::m_VFX);
    fields.Field("m_JailDoor", &PoliceStationJailDoorCollider::m_JailDoor);
}

// ---------------------------------------------------------------- the endless runner's doors

void PoliceStationDoor::DescribeFields(Engine::FieldTable<PoliceStationDoor>& fields) {
    fields.Field("m_DoorObstacle", &PoliceStationDoor::m_DoorObstacle);
    fields.Field("m_DoorColliders", &PoliceStationDoor::m_DoorColliders);
}

void PoliceStationEndlessTrackPieceComponent::Initialize(GridObject* gridObject) {
    TrackPieceComponent::Initialize(gridObject);
    RandomizeDoors();
}

void PoliceStationEndlessTrackPieceComponent::RandomizeDoors() {
    RandomizeDoorSet(m_OpenFrontDoorRange, m_FrontDoors);
    RandomizeDoorSet(m_OpenRearDoorRange, m_RearDoors);
}

void PoliceStationEndlessTrackPieceComponent::RandomizeDoorSet(Engine::Vector2Int range,
                                                               std::vector<PoliceStationDoor>& doors) {
    const int low = std::min(range.x, range.y);
    const int high = std::max(range.x, range.y);
    const int count = std::max(0, Engine::Random::Range(low, high + 1));
    if (static_cast<int>(doors.size()) < count) {
        TRDetamsel::LogErrorFormat(
            "Grid", "Invalid number of doors to open! Trying to open {0} doors but only {1} are in the list", count,
            doors.size());
        return;
    }
    Extensions::IListExtensions::Shuffle(doors, Engine::Random::Generator());
    for (std::size_t i = 0; i < doors.size(); ++i) {
        PoliceStationDoor& door = doors[i];
        if (static_cast<int>(i) < count) {
            if (BaseObstacleTrigger* obstacle = door.m_DoorObstacle.get()) obstacle->gameObject()->SetActive(false);
            for (const auto& collider : door.m_DoorColliders)
                if (PoliceStationDoorCollider* swing = collider.get()) swing->OpenDoor(0.0f);
        } else if (BaseObstacleTrigger* obstacle = door.m_DoorObstacle.get()) {
            obstacle->Initialize();
        }
    }
}

void PoliceStationEndlessTrackPieceComponent::DescribeFields(
    Engine::FieldTable<PoliceStationEndlessTrackPieceComponent>& fields) {
    fields.Field("m_OpenFrontDoorRange", &PoliceStationEndlessTrackPieceComponent::m_OpenFrontDoorRange);
    fields.Field("m_FrontDoors", &PoliceStationEndlessTrackPieceComponent::m_FrontDoors);
    fields.Field("m_OpenRearDoorRange", &PoliceStationEndlessTrackPieceComponent::m_OpenRearDoorRange);
    fields.Field("m_RearDoors", &PoliceStationEndlessTrackPieceComponent::m_RearDoors);
}

}  // namespace Tamsel::Racing
