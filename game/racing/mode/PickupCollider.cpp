/*
 * Runs one collectable pickup as a cycle: shown, taken by a collision cast, hidden, shown again.
 * The base receiver delivers the cast to ProcessCollsionCastReceived, which hands out the reward,
 * hides the visual and starts the timer in m_Hover. UpdateCollisionCastReceiver has to keep
 * running meanwhile, since it drives that timer, whose callback leads back to OnRespawn.
 * Initialize comes before any of this, because it supplies the callback and the AI manager.
 */
#include "game/racing/mode/PickupCollider.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/AIManager.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, PickupCollider::PICKUP_EXPLANATION_VO);

void PickupCollider::DescribeFields(Engine::FieldTable<PickupCollider>& f) {
    f.Field("m_PickupWeightData", &PickupCollider::m_PickupWeightData);
    f.Field("m_VisualContainer", &PickupCollider::m_VisualContainer);
    f.Field("m_ParticlesWithTrails", &PickupCollider::m_ParticlesWithTrails);
}

void PickupCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    m_Hover.Initialize(m_VisualContainer.get(), [this] { OnRespawn(); });
    // Called directly as well, so a pickup starts in the shown state without waiting for a timer.
    OnRespawn();
    m_AIManager = RacingServices::Get<AIManager>();
}

void PickupCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_Hover.CleanUp();
    TrackPiece = nullptr;
    m_AIManager = nullptr;
}

void PickupCollider::UpdateCollisionCastReceiver(float deltaTime) {
    CollisionCastReceiver::UpdateCollisionCastReceiver(deltaTime);
    m_Hover.Update(deltaTime, m_VisualContainer.get());
}

void PickupCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car != nullptr && car->IsHuman()) {
        TryPlaySFX(car);
        TryPlayFTUXPickupExplanationVO();
    }
    // Outside the branch above, so AI cars collect too; only the sound and the lesson are kept for
    // humans.
    TriggerEffect(casterData);
    HoveringPickup::SetShown(false, m_VisualContainer.get(), m_Collider.get());
    m_Hover.StartRespawn();
}

void PickupCollider::TriggerEffect(CollisionCasterData* casterData) {
    HoveringPickup::GiveDrawnPickup(GetCastVehicleComponent(casterData),
                                    m_PickupWeightData ? *m_PickupWeightData : PickupWeightDataAsset::Defaults(),
                                    m_AIManager);
    // A taken pickup is no longer a goal, so the mark that CurrentlyBeingSeeked asks about is
    // dropped here.
    if (m_AIManager != nullptr) m_AIManager->ClearPickupSought(this);
}

void PickupCollider::TryPlaySFX(VehicleComponent* car) {
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::COLLECT_PICK_UP, car);
}

void PickupCollider::TryPlayFTUXPickupExplanationVO() {
    IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    // The step number is what makes the lesson play once: at 54 the voice plays and the step moves
    // to 56, so the next pickup fails this test. Without a progress service nothing plays.
    if (ftux == nullptr || ftux->CurrentFtuxStepNumber() != FIRST_CHALLENGE_RACE_PICKUPS_FTUX) return;
    VOController::PlayVoiceOver(PICKUP_EXPLANATION_VO, {}, 0.5f);
    ftux->SetCurrentFtuxStepNumber(FIRST_CHALLENGE_RACE_PAYOFF);
}

void PickupCollider::OnRespawn() { HoveringPickup::SetShown(true, m_VisualContainer.get(), m_Collider.get()); }

void PickupCollider::DisbleParticleTrails() {
    // The engine draws no particles, so a trail has no material of its own to clear.
    for (const Engine::Ref<Engine::ParticleSystem>& particles : m_ParticlesWithTrails)
        if (Engine::ParticleSystem* system = particles.get()) system->trails().enabled = false;
}

bool PickupCollider::CurrentlyBeingSeeked() const {
    return m_AIManager != nullptr && m_AIManager->IsPickupSought(this, nullptr);
}

}  // namespace Tamsel::Racing
