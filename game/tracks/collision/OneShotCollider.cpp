/*
 * Runs a reaction followed by a rest. A qualifying hit calls the derived class's Play, disables
 * the collider and starts the timer; Update advances the timer until OnDone enables the collider
 * again. Initialize has to find a racing context first, otherwise hits get just the base
 * processing.
 */
#include "game/tracks/collision/OneShotCollider.h"

#include "engine/physics/Collider.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel {

OneShotCollider::OneShotCollider(float restSeconds) : m_RestSeconds(restSeconds), m_EnableTriggerBox(restSeconds) {
    // The callback captures this, so the receiver must stay at the same address for as long as the
    // timer can fire.
    m_EnableTriggerBox.OnDone = [this] {
        EnableCollider(true);
        m_EnableTriggerBox.Stop();
    };
}

void OneShotCollider::Initialize(Racing::GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    const auto* wrapper = Racing::RacingServices::Get<Racing::GameSceneContextWrapperService>();
    Racing::GameSceneContext* context = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
    m_RacingModeContext = context != nullptr && context->IsRacingMode() ? context : nullptr;
}

// With the context dropped, a later hit gets no Play and no rest until Initialize finds a race
// again.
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
    // The base processing above has already run for whatever was cast; a computer-driven car stops
    // here and leaves the collider on for the player.
    if (!IsRacingMode() || car == nullptr || !car->IsHuman()) return;
    Play(*car);
    EnableCollider(false);
    m_EnableTriggerBox.Start(m_RestSeconds);
}

void OneShotCollider::Update() {
    if (m_EnableTriggerBox.IsStarted()) m_EnableTriggerBox.Update();
}

void OneShotCollider::EnableCollider(bool enabled) const {
    if (Engine::Collider* collider = AssociatedCollider()) collider->setEnabled(enabled);
}

}  // namespace Tamsel
