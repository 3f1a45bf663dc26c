/*
 * The car has one slot for a pickup: OnPickupCollected fills it, CanUsePickUp tells whether it may
 * be spent, and UsePickup starts its effect and empties it. UsePickup does not ask CanUsePickUp
 * itself, so a caller that cares about the rules has to ask first. Collecting also lights up
 * scaled copies of the car's edge meshes, which Initialize prepares and the timeline's stopped
 * event switches off again. Boosts act through the vehicle's state, coins through an event, and
 * the other pickups through their power-up controllers.
 */
#include "game/vehicles/VehiclePickupHandler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Director.h"
#include "engine/render/Renderer.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceHUD.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/IVehicleLapTrack.h"
#include "game/vehicles/PickupPowerUpController.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleMagnetController.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehicleShieldController.h"

namespace Tamsel::Racing {

namespace {

using eVFXType = GameEnums::eVFXType;
using eAudio = Audio::RacingAudioEvents::eEventType;

// Gives null without a car or without progress data, so the callers test the result before
// counting.
RaceProgress* ProgressOf(VehicleComponent* car) {
    return car != nullptr ? car->GetVehicleLapDetector().m_RaceProgress.get() : nullptr;
}

// A car may lack a controller; the request then has no effect.
void StartPowerUp(PickupPowerUpController* controller, float duration) {
    if (controller != nullptr) controller->StartEffect(duration);
}

}  // namespace

void VehiclePickupHandler::DescribeFields(Engine::FieldTable<VehiclePickupHandler>& f) {
    f.Field("m_PickupProperties", &VehiclePickupHandler::m_PickupProperties);
    f.Field("m_PickUpTimeline", &VehiclePickupHandler::m_PickUpTimeline);
    f.Field("m_PickUpMeshShader", &VehiclePickupHandler::m_PickUpMeshShader);
    f.Field("m_PickUpMeshColor", &VehiclePickupHandler::m_PickUpMeshColor);
}

// The car is kept even when there are no edge meshes; the pickup logic works without the glow.
void VehiclePickupHandler::Initialize(VehicleComponent* vehicle, const std::vector<Engine::GameObject*>& edgeMeshes) {
    m_Vehicle = vehicle;
    SetupPickUpEffect(edgeMeshes);
}

void VehiclePickupHandler::SetupPickUpEffect(const std::vector<Engine::GameObject*>& edgeMeshes) {
    // An empty list leaves everything as it was, including copies made by an earlier call.
    if (edgeMeshes.empty()) return;
    for (const Engine::Ref<Engine::GameObject>& copy : m_PickupEffect)
        if (copy) Engine::Object::Destroy(copy.get());
    m_PickupEffect.clear();
    m_PickupGroup = GlowCopyGroup{PICKUP_GROUP_SUFFIX, {}, nullptr};
    for (Engine::GameObject* mesh : edgeMeshes) {
        if (mesh == nullptr) continue;
        // Each copy is placed under the same parent as its mesh, and stays inactive until a pickup
        // is collected.
        Engine::GameObject* copy = Engine::Instantiate(mesh, mesh->transform()->parent());
        copy->setName(mesh->name());
        copy->SetActive(false);
        // This replaces the copied scale, so the result does not depend on the local scale of the
        // mesh.
        copy->transform()->setLocalScale(Engine::Vector3::one * PICKUP_EFFECT_SCALE);
        // A mesh without a renderer of its own still gets a copy that is animated and switched
        // with the others; it just takes no part in the shared material.
        if (auto* renderer = copy->GetComponent<Engine::Renderer>())
            m_PickupGroup.Share(*renderer, m_PickUpMeshShader, m_PickUpMeshColor);
        auto* animation = copy->AddComponent<Engine::Animation>();
        if (Engine::Director* timeline = m_PickUpTimeline.get()) timeline->Bind(PICKUP_TRACK, animation);
        m_PickupEffect.emplace_back(copy);
    }
    if (Engine::Director* timeline = m_PickUpTimeline.get()) {
        // Removing first leaves one subscription, however often the effect is set up.
        timeline->stopped.Remove({this, &VehiclePickupHandler::OnPickUpTimelineStopped});
        timeline->stopped.Add({this, &VehiclePickupHandler::OnPickUpTimelineStopped});
    }
}

// Runs when the sequence ends and also when StopTimeline cuts it short, so a stopped glow leaves
// no copies visible.
void VehiclePickupHandler::OnPickUpTimelineStopped(Engine::Director* /*director*/) {
    for (const Engine::Ref<Engine::GameObject>& copy : m_PickupEffect)
        if (copy) copy->SetActive(false);
}

void VehiclePickupHandler::StopTimeline() {
    if (Engine::Director* timeline = m_PickUpTimeline.get()) timeline->Stop();
}

// The list is emptied before the timeline stops, so the listener, still attached at that moment,
// finds no copies to switch. It is removed last, so later stops no longer reach this handler.
void VehiclePickupHandler::CleanUp() {
    if (!m_PickupEffect.empty()) m_PickupGroup.Delete();
    m_PickupEffect.clear();
    m_Vehicle = nullptr;
    StopTimeline();
    if (Engine::Director* timeline = m_PickUpTimeline.get())
        timeline->stopped.Remove({this, &VehiclePickupHandler::OnPickUpTimelineStopped});
}

// Passes the restart on to the four power-up controllers that exist, then ends the glow and
// empties the slot, so a pickup held before the restart is lost. The boost controller is not among
// them.
void VehiclePickupHandler::OnRaceRestarted() {
    if (m_Vehicle != nullptr) {
        for (PickupPowerUpController* controller :
             {static_cast<PickupPowerUpController*>(m_Vehicle->OilSlickController()), m_Vehicle->QuakeController(),
              static_cast<PickupPowerUpController*>(m_Vehicle->ShieldController()),
              static_cast<PickupPowerUpController*>(m_Vehicle->MagnetController())})
            if (controller != nullptr) controller->OnRaceRestarted();
    }
    StopTimeline();
    m_CollectedPickup = eVehiclePowerupPickupType::NONE;
}

void VehiclePickupHandler::OnPickupCollected(eVehiclePowerupPickupType pickupType, bool showUI,
                                             GameEnums::eVFXType overrideVFX) {
    // The first pickup wins: a car holding a SHIELD that touches a NITRO keeps the SHIELD, and the
    // NITRO is neither counted, shown nor played.
    if (m_CollectedPickup != eVehiclePowerupPickupType::NONE) return;
    // The slot is filled before the effects start because OnBoostCollected reads the type from it.
    m_CollectedPickup = pickupType;
    if (RaceProgress* progress = ProgressOf(m_Vehicle)) ++progress->PowerUpsPickedUp;
    // Only the HUD message depends on showUI; the count and the effect happen either way.
    if (showUI)
        if (IRaceHUD* hud = IRaceHUD::Current(); hud != nullptr && m_Vehicle != nullptr)
            hud->PowerupPickedUp(m_Vehicle->PlayerID(), pickupType);
    // Kept in a member because TriggerPickUpParticles reads it too. It holds until the next
    // accepted pickup overwrites it.
    m_OverridePickupParticle = overrideVFX;
    TriggerPickupCollectedEffect();
    if (pickupType == eVehiclePowerupPickupType::NITRO || pickupType == eVehiclePowerupPickupType::ROCKET)
        OnBoostCollected();
}

void VehiclePickupHandler::TriggerPickupCollectedEffect() {
    // This kind plays its particles directly and skips the glow, so it works for a car without
    // glow copies.
    if (m_OverridePickupParticle == eVFXType::ENDLESS_RUNNER_COIN_PARTICLES) {
        if (m_Vehicle != nullptr)
            m_Vehicle->GetVehicleParticleSystemHandler().PlayParticles(m_OverridePickupParticle, Engine::Color::white,
                                                                       std::nullopt);
        TriggerCarCameraShake();
        return;
    }
    // Without glow copies the camera does not shake either.
    if (m_PickupEffect.empty()) return;
    for (const Engine::Ref<Engine::GameObject>& copy : m_PickupEffect)
        if (copy) copy->SetActive(true);
    if (Engine::Director* timeline = m_PickUpTimeline.get()) {
        timeline->Stop();
        timeline->setTime(0.0);
        timeline->Play();
    }
    TriggerCarCameraShake();
}

// There is no check for a human player as in HumanCarCamera; finding a camera for the car is
// enough.
void VehiclePickupHandler::TriggerCarCameraShake() {
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(m_Vehicle))
        camera->TriggerCameraShake(Engine::Vector3::one * CAMERA_SHAKE_STRENGTH, CAMERA_SHAKE_DURATION);
}

// Announces that a boost is now held. The boost itself starts in UseBoost, when the pickup is
// spent.
void VehiclePickupHandler::OnBoostCollected() {
    BoostEvent boost;
    boost.SetKey(BoostEvent::BOOST_ENABLE);
    boost.m_VehicleComponent = m_Vehicle;
    boost.m_VehicleContext = m_Vehicle != nullptr ? m_Vehicle->GetVehicleContext() : nullptr;
    boost.m_UpdateValue = 0.0f;
    boost.m_PickupType = m_CollectedPickup;
    Utilities::GameEventDispatcher::DispatchEvent(boost);
    const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    // The sound needs the progress service and a step of at least BOOST_READY_FTUX_STEP; without
    // the service it stays silent, though the event above has gone out.
    if (ftux != nullptr && ftux->CurrentFtuxStepNumber() >= BOOST_READY_FTUX_STEP)
        Audio::RacingAudioEvents::TriggerVehicleEvent(eAudio::CAR_BOOST_READY, m_Vehicle);
}

bool VehiclePickupHandler::CanUsePickUp() const {
    if (m_Vehicle != nullptr) {
        // On a track that does not loop, no pickup may be used between the vortex and the finish
        // line. This comes before the look at the slot, so it holds for each type. Without a car
        // or a track service the rule is passed over.
        const IVehicleLapTrack* track = RacingServices::Get<IVehicleLapTrack>();
        if (track != nullptr && !track->IsTrackLooping() && track->IsVehicleInBetweenVortexAndFinishLines(*m_Vehicle))
            return false;
    }
    switch (m_CollectedPickup) {
        case eVehiclePowerupPickupType::NITRO:
        case eVehiclePowerupPickupType::SHIELD:
        case eVehiclePowerupPickupType::ROCKET:
            return true;
        // OIL and QUAKE leave the answer to their controllers, and a missing controller means no.
        case eVehiclePowerupPickupType::OIL: {
            const PickupPowerUpController* oil = m_Vehicle != nullptr ? m_Vehicle->OilSlickController() : nullptr;
            return oil != nullptr && oil->CanActivate();
        }
        case eVehiclePowerupPickupType::QUAKE: {
            const PickupPowerUpController* quake = m_Vehicle != nullptr ? m_Vehicle->QuakeController() : nullptr;
            return quake != nullptr && quake->CanActivate();
        }
        // An empty slot ends here, and so do MAGNET and COIN: the answer for them is no, although
        // UsePickup handles both.
        default:
            return false;
    }
}

// The duration reaches only SHIELD and MAGNET. OIL and QUAKE get a fixed -1, and the boosts and
// the coin take none.
void VehiclePickupHandler::UsePickup(float duration) {
    // With m_DebugDisablePickup set the pickup stays in the slot instead of being spent.
    if (m_CollectedPickup == eVehiclePowerupPickupType::NONE || m_DebugDisablePickup) return;
    VehicleComponent* car = m_Vehicle;
    switch (m_CollectedPickup) {
        case eVehiclePowerupPickupType::NITRO:
        case eVehiclePowerupPickupType::ROCKET:
            UseBoost(m_CollectedPickup);
            break;
        case eVehiclePowerupPickupType::OIL:
            if (car != nullptr) StartPowerUp(car->OilSlickController(), -1.0f);
            break;
        case eVehiclePowerupPickupType::QUAKE:
            if (car != nullptr) StartPowerUp(car->QuakeController(), -1.0f);
            break;
        case eVehiclePowerupPickupType::SHIELD:
            if (car != nullptr) StartPowerUp(car->ShieldController(), duration);
            break;
        case eVehiclePowerupPickupType::MAGNET:
            if (car != nullptr) StartPowerUp(car->MagnetController(), duration);
            break;
        case eVehiclePowerupPickupType::COIN:
            UseCoin();
            break;
        default:
            break;
    }
    // The slot is emptied last because the switch reads it, and it is emptied even if the car or
    // the controller was missing. From here on OnPickupCollected accepts a new pickup.
    m_CollectedPickup = eVehiclePowerupPickupType::NONE;
}

void VehiclePickupHandler::UseBoost(eVehiclePowerupPickupType type) {
    if (m_Vehicle == nullptr) return;
    const bool rocket = type == eVehiclePowerupPickupType::ROCKET;
    // The boost type is set before the state changes, so it is already in place when SetState
    // runs.
    if (SpeedBoostController* boost = m_Vehicle->BoostController()) boost->SetCurrentBoostType(type);
    const bool inFlight =
        m_Vehicle->GetVehicleSimulationController().CurrentSimulationMode() == eSimulationMode::SIMULATION;
    // Two choices give four states: a NITRO used in SIMULATION mode gives AIR_BOOST and in another
    // mode SPEED_BOOST, while a ROCKET gives ROCKET_AIR_BOOST or ROCKET_BOOST.
    const eVehicleStateID state = rocket
                                      ? (inFlight ? eVehicleStateID::ROCKET_AIR_BOOST : eVehicleStateID::ROCKET_BOOST)
                                      : (inFlight ? eVehicleStateID::AIR_BOOST : eVehicleStateID::SPEED_BOOST);
    // Without a context only the state change is left out; the boost is still counted and heard.
    if (m_Vehicle->GetVehicleContext()) m_Vehicle->GetVehicleContext()->SetState(state);
    if (RaceProgress* progress = ProgressOf(m_Vehicle)) ++progress->BoostsUsed;
    Audio::RacingAudioEvents::TriggerVehicleEvent(rocket ? eAudio::ROCKET_BOOST : eAudio::NITRO_BOOST, m_Vehicle);
}

// Sends one coin as an event and leaves the counting to the listeners. It goes out even when no
// car is set.
void VehiclePickupHandler::UseCoin() {
    PowerUpCoinEvent coin(m_Vehicle, 1);
    Utilities::GameEventDispatcher::DispatchEvent(coin);
}

namespace {
// The race camera of a human player's car; none for a computer's car.
RacingModeCameraController* HumanCarCamera(const VehicleComponent* vehicle) {
    return vehicle != nullptr && vehicle->IsHuman() ? RacingModeCameraController::GetByVehicle(vehicle) : nullptr;
}
}  // namespace

void VehiclePickupHandler::TriggerWhiteFlash() {
    if (RacingModeCameraController* camera = HumanCarCamera(m_Vehicle))
        camera->TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType::ADDITIVE);
}

// Unlike the white flash, this one is a particle effect on the car, so it plays for computer cars
// too.
void VehiclePickupHandler::TriggerBlueFlash() {
    if (m_Vehicle != nullptr)
        m_Vehicle->GetVehicleParticleSystemHandler().PlayParticles(eVFXType::BLUE_FLASH, Engine::Color::white,
                                                                   std::nullopt);
}

void VehiclePickupHandler::TriggerPickUpParticles() {
    if (m_Vehicle == nullptr) return;
    // The override given at collection comes first; NONE stands for the usual pickup particles.
    const eVFXType type =
        m_OverridePickupParticle != eVFXType::NONE ? m_OverridePickupParticle : eVFXType::PICKUP_PARTICLES;
    m_Vehicle->GetVehicleParticleSystemHandler().PlayParticles(type, Engine::Color::white, std::nullopt);
}

// Only a human player's camera is touched. DisableSpeedlinesVignettes is the counterpart and finds
// its camera in the same way.
void VehiclePickupHandler::EnableSpeedlinesVignettes() {
    if (RacingModeCameraController* camera = HumanCarCamera(m_Vehicle)) camera->ToggleBoostVignettes(true, false);
}

void VehiclePickupHandler::DisableSpeedlinesVignettes() {
    if (RacingModeCameraController* camera = HumanCarCamera(m_Vehicle)) camera->ToggleBoostVignettes(false, false);
}

}  // namespace Tamsel::Racing
