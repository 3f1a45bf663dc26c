/*
 * Runs a pickup from being laid to being collected. Initialize finds the run's durations and the
 * player's car, then starts a rise whose completion hands over to the endless hover.
 * UpdateCollisionCastReceiver spins the visual and moves the whole pickup toward the car, while
 * the tweens move just the visual container, so the two motions don't fight. A cast hit triggers
 * the effect and hides the pickup, and ResetPickUp makes it collectable again.
 */
#include "game/endless/EndlessPickupCollider.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider.h"
#include "game/audio/GameAudioEvents.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleMagnetController.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Racing {

using namespace Engine::Tweening;

void EndlessPickupCollider::DescribeFields(Engine::FieldTable<EndlessPickupCollider>& f) {
    f.Field("m_PickupType", &EndlessPickupCollider::m_PickupType);
    f.Field("m_VisualContainer", &EndlessPickupCollider::m_VisualContainer);
    f.Field("m_EnableOnPickup", &EndlessPickupCollider::m_EnableOnPickup);
    f.Field("m_ParticlesWithTrails", &EndlessPickupCollider::m_ParticlesWithTrails);
    f.Field("m_MagnetSpeed", &EndlessPickupCollider::m_MagnetSpeed);
    f.Field("m_RotateSpeed", &EndlessPickupCollider::m_RotateSpeed);
    f.Field("m_HoverSpeed", &EndlessPickupCollider::m_HoverSpeed);
    f.Field("m_HoverHeight", &EndlessPickupCollider::m_HoverHeight);
}

void EndlessPickupCollider::Initialize(GridObject* gridObject) {
    CollisionCastReceiver::Initialize(gridObject);
    m_EndlessContext = dynamic_cast<EndlessRunnerContext*>(GameSceneContextWrapperService::SceneContext());
    // Outside an endless run the cast gives null and both durations keep the values they had, 15
    // and 10 seconds at first. SHIELD_DURATION and MAGNET_DURATION are ordinary members despite
    // their spelling.
    if (m_EndlessContext != nullptr) {
        SHIELD_DURATION = m_EndlessContext->Configuration().ShieldDuration;
        MAGNET_DURATION = m_EndlessContext->Configuration().MagnetDuration;
    }
    m_VehicleManager = RacingServices::Get<VehicleManager>();
    m_Vehicle = m_VehicleManager != nullptr ? m_VehicleManager->GetPlayerVehicle(0) : nullptr;

    Engine::Transform* container = m_VisualContainer.get();
    if (container == nullptr) return;
    // Initialize can run again on the same object, so tweens of an earlier call are stopped before
    // new ones drive the same container. Clearing m_IsFloating holds back the spin, which would
    // otherwise turn the container against the rise's own rotation.
    m_StartFloatingSequence.Kill();
    m_FloatingTweener.Kill();
    m_IsFloating = false;
    // Rise and turn are joined and share the same second. FastBeyond360 is needed for the full
    // turn, because 360 degrees is the same orientation as 0 and a shortest-path rotation would
    // not move. The callback captures this, so the sequence must not outlive the collider.
    m_StartFloatingSequence =
        Tweens::NewSequence()
            .Append(DOMoveY(container, 1.0f, 1.0f).SetEase(Ease::OutSine))
            .Join(DORotate(container, {0.0f, 360.0f, 0.0f}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::OutSine))
            .OnComplete([this] { StartHover(); });
}

void EndlessPickupCollider::StartHover() {
    m_IsFloating = true;
    Engine::Transform* container = m_VisualContainer.get();
    if (container == nullptr) return;
    // The target is taken from the height the rise ended at, so one leg goes up by m_HoverHeight
    // and the next comes back. The -1 loops without end, which leaves Kill to stop it.
    m_FloatingTweener = DOMoveY(container, container->position().y + m_HoverHeight, m_HoverSpeed)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(-1, LoopType::Yoyo);
}

void EndlessPickupCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_StartFloatingSequence.Kill();
    m_FloatingTweener.Kill();
}

void EndlessPickupCollider::UpdateCollisionCastReceiver(float deltaTime) {
    CollisionCastReceiver::UpdateCollisionCastReceiver(deltaTime);
    if (m_IsFloating)
        if (Engine::Transform* container = m_VisualContainer.get())
            container->Rotate(Engine::Vector3::up, m_RotateSpeed * deltaTime, Engine::Space::World);

    const VehicleComponent* car = m_Vehicle.get();
    if (car == nullptr) return;
    const VehicleMagnetController* magnet = car->MagnetController();
    // The magnet works on coins alone. As m_IsBeingCollected is first set behind this test, no
    // other pickup type can become caught.
    const bool magnetPulls =
        magnet != nullptr && magnet->IsMagnetActive() && m_PickupType == eVehiclePowerupPickupType::COIN;
    if (!magnetPulls && !m_IsBeingCollected) return;
    const Engine::Vector3 toCar = car->transform()->position() - transform()->position();
    const float squared = toCar.sqrMagnitude();
    // Squared distances spare a root for coins out of reach. A coin 4 units away gives 16 and is
    // caught; one 6 units away gives 36 and stays. Once caught, the range and the magnet no longer
    // matter, so the coin keeps following after the magnet runs out.
    if ((squared > MAGNET_LOWER_THRESHOLD && squared < MAGNET_UPPER_THRESHOLD) || m_IsBeingCollected) {
        m_IsBeingCollected = true;
        const float length = std::sqrt(squared);
        // Guards the division when the coin sits on the car. Dividing by the length leaves a pure
        // direction: at 7.5 units per second, a 0.02 second frame moves the coin 0.15 units.
        if (length > Engine::Vector3::kEpsilon)
            transform()->setPosition(transform()->position() + toCar / length * (m_MagnetSpeed * deltaTime));
    }
}

void EndlessPickupCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car != nullptr && car->IsHuman())
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::COLLECT_PICK_UP, car);
    DisableParticleTrails();
    TriggerEffect(casterData);
    // Hiding the visual and switching off the collider spends the pickup whichever caster hit it;
    // the sound and the effect additionally ask for a human car.
    if (Engine::Transform* container = m_VisualContainer.get()) container->gameObject()->SetActive(false);
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(false);
    if (m_PickupType != eVehiclePowerupPickupType::COIN && m_EndlessContext != nullptr)
        ++m_EndlessContext->TotalPowerUps;
}

float EndlessPickupCollider::EffectDuration() const {
    switch (m_PickupType) {
        case eVehiclePowerupPickupType::SHIELD:
            return SHIELD_DURATION;
        case eVehiclePowerupPickupType::MAGNET:
            return MAGNET_DURATION;
        default:
            // Nitro ends up here too, as does any type added later without a case of its own.
            return DEFAULT_POWERUP_DURATION;
    }
}

void EndlessPickupCollider::TriggerEffect(CollisionCasterData* casterData) {
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car == nullptr || !car->IsHuman()) return;
    VehiclePickupHandler* handler = car->PickupHandler();
    const GameEnums::eVFXType effect = m_PickupType == eVehiclePowerupPickupType::COIN
                                           ? GameEnums::eVFXType::ENDLESS_RUNNER_COIN_PARTICLES
                                           : GameEnums::eVFXType::NONE;
    // The handler is told what was collected before UsePickup starts it with its duration. Coins
    // bring their own particles, other types pass NONE.
    if (handler != nullptr) handler->OnPickupCollected(m_PickupType, false, effect);
    for (const Engine::Ref<Engine::GameObject>& shown : m_EnableOnPickup)
        if (Engine::GameObject* object = shown.get()) object->SetActive(true);
    const float duration = EffectDuration();
    if (handler != nullptr) handler->UsePickup(duration);
    // For nitro, EffectDuration took its default branch, so the boost is given 7 seconds.
    if (car->GetVehicleStatsHandler().InBoostEffect() && m_PickupType == eVehiclePowerupPickupType::NITRO)
        car->GetVehicleStatsHandler().SetBoostDuration(duration, eVehiclePowerupPickupType::NITRO);
}

void EndlessPickupCollider::SetTrails(bool enabled) {
    for (const Engine::Ref<Engine::ParticleSystem>& particles : m_ParticlesWithTrails) {
        Engine::ParticleSystem* system = particles.get();
        if (system == nullptr) continue;
        // Switches the trail module and the whole particle object together, so disabling hides the
        // system's other particles as well.
        system->trails().enabled = enabled;
        system->gameObject()->SetActive(enabled);
    }
}

void EndlessPickupCollider::EnableParticleTrails() { SetTrails(true); }

void EndlessPickupCollider::DisableParticleTrails() { SetTrails(false); }

// Reverses what a collection switched off and releases the magnet's catch. The rise and hover are
// not restarted here; Initialize does that.
void EndlessPickupCollider::ResetPickUp() {
    EnableParticleTrails();
    if (Engine::Transform* container = m_VisualContainer.get()) container->gameObject()->SetActive(true);
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(true);
    m_IsBeingCollected = false;
}

}  // namespace Tamsel::Racing
