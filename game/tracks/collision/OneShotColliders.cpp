/*
 * Holds the hit-then-rest cycle together with two effects that plug into it through Play: one
 * triggers a vehicle sound event and toggles objects, the other speaks a voice line. The cycle
 * decides who may set off an effect and when the collider returns, so a Play body needs no human,
 * race or repeat check of its own.
 */
#include "game/tracks/collision/OneShotColliders.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "game/audio/VOController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionReceivers.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel {

OneShotCollider::OneShotCollider(float restSeconds) : m_RestSeconds(restSeconds), m_EnableTriggerBox(restSeconds) {
    // Stopping the timer as well as enabling the collider ends the rest that IsResting and Update
    // read through IsStarted.
    m_EnableTriggerBox.OnDone = [this] {
        EnableCollider(true);
        m_EnableTriggerBox.Stop();
    };
}

void OneShotCollider::Initialize(Racing::GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    const auto* wrapper = Racing::RacingServices::Get<Racing::GameSceneContextWrapperService>();
    Racing::GameSceneContext* context = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
    // The context is kept just when it is in racing mode, so IsRacingMode can answer by testing
    // the reference for null. A missing service or context gives the same result as a mode that is
    // not a race.
    m_RacingModeContext = context != nullptr && context->IsRacingMode() ? context : nullptr;
}

void OneShotCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_RacingModeContext = nullptr;
    // A receiver cleaned up while resting would otherwise keep its collider off for good.
    m_EnableTriggerBox.Stop();
    EnableCollider(true);
}

bool OneShotCollider::IsRacingMode() const { return m_RacingModeContext.get() != nullptr; }

void OneShotCollider::ProcessCollsionCastReceived(Racing::CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    Racing::VehicleComponent* car = Racing::GetCastVehicleComponent(casterData);
    if (!IsRacingMode() || car == nullptr || !car->IsHuman()) return;
    Play(*car);
    EnableCollider(false);
    // The rest is counted from the latest hit that passed the checks, and its length is the one
    // given to the constructor.
    m_EnableTriggerBox.Start(m_RestSeconds);
}

// Update has to keep being called while the receiver rests, or the collider stays off until
// CleanUp.
void OneShotCollider::Update() {
    if (m_EnableTriggerBox.IsStarted()) m_EnableTriggerBox.Update();
}

void OneShotCollider::EnableCollider(bool enabled) const {
    if (Engine::Collider* collider = AssociatedCollider()) collider->setEnabled(enabled);
}

// The sound and the object toggle are independent switches, and either can be used alone. An empty
// first entry skips the toggle for the whole list, even if later entries are set.
void SFXCollider::Play(Racing::VehicleComponent& car) {
    if (m_TriggerEventOnCollision) Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(m_EventToPlay, &car);
    if (!m_ActivateObjectOnCollision || m_Objects.empty() || !m_Objects.front()) return;
    // The first object decides for the whole list, which brings mixed states into line: with the
    // first active and the second inactive, one hit turns both off and the next turns both on.
    const bool active = !m_Objects.front()->activeSelf();
    for (const auto& object : m_Objects)
        if (object) object->SetActive(active);
}

void SFXCollider::DescribeFields(Engine::FieldTable<SFXCollider>& f) {
    f.Field("m_TriggerEventOnCollision", &SFXCollider::m_TriggerEventOnCollision);
    f.Field("m_EventToPlay", &SFXCollider::m_EventToPlay);
    f.Field("m_ActivateObjectOnCollision", &SFXCollider::m_ActivateObjectOnCollision);
    f.Field("m_Objects", &SFXCollider::m_Objects);
}

void VOCollider::Play(Racing::VehicleComponent& /*car*/) {
    // The line is spoken without regard to which car hit; an empty name means no voice, though the
    // collider still goes into its rest.
    if (!_voOnCollision.empty()) Racing::VOController::PlayVoiceOver(_voOnCollision, {}, VO_TIMER_DELAY);
}

void VOCollider::DescribeFields(Engine::FieldTable<VOCollider>& f) {
    f.Field("_voOnCollision", &VOCollider::_voOnCollision);
}

}  // namespace Tamsel
