/*
 * Supplies the scene side of a flight that BaseTreatToMeter runs: what moves, which camera sees
 * it, where it goes and what happens on arrival. The base calls GetMainCamera and GetTreatTarget
 * when triggered, and OnTreatReachedMeter when the path is done or when there is none. Listeners
 * of OnCollected hear of the trigger, not of the arrival.
 */
#include "game/stadium_mode/BaseCollectibleToUIBehaviour.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"

namespace RXN::WorldObjects {

void BaseCollectibleToUIBehaviour::DescribeFields(Engine::FieldTable<BaseCollectibleToUIBehaviour>& fields) {
    fields.Field("m_CollectibleToUIScale", &BaseCollectibleToUIBehaviour::m_CollectibleToUIScale);
    fields.Field("m_TrailRenderer", &BaseCollectibleToUIBehaviour::m_TrailRenderer);
    fields.Field("m_TrailParticles", &BaseCollectibleToUIBehaviour::m_TrailParticles);
    fields.Field("m_ToMove", &BaseCollectibleToUIBehaviour::m_ToMove);
    fields.Field("m_OverrideCamera", &BaseCollectibleToUIBehaviour::m_OverrideCamera);
    fields.Field("m_HideToMoveOnMeter", &BaseCollectibleToUIBehaviour::m_HideToMoveOnMeter);
    fields.Field("m_EndStateOnTreatReachedMeter", &BaseCollectibleToUIBehaviour::m_EndStateOnTreatReachedMeter);
    fields.Field("m_TriggerOnSameState", &BaseCollectibleToUIBehaviour::m_TriggerOnSameState);
}

// The base's TriggerBehavior switches the node on again through TrailParticles. Null clears the
// reference and leaves the former particles' node as it is.
void BaseCollectibleToUIBehaviour::SetCurrentTrailParticles(Engine::ParticleSystem* particles) {
    m_TrailParticles = particles;
    if (particles != nullptr) particles->gameObject()->SetActive(false);
}

// The override wins over the sandbox camera. With neither, the result is null and the base leaves
// out the change of position and rotation.
Engine::Camera* BaseCollectibleToUIBehaviour::GetMainCamera() const {
    if (Engine::Camera* camera = m_OverrideCamera.get()) return camera;
    const auto* cameras = KOVA::Services::Locator::Get<KOVA::SandboxCameraService>();
    return cameras != nullptr ? cameras->MainCamera() : nullptr;
}

Engine::Vector3 BaseCollectibleToUIBehaviour::GetTreatTarget() const {
    const auto* stadium = Tamsel::Racing::GameSceneContextWrapperService::SceneContextAs<MonsterTruckStadiumContext>();
    const Engine::Transform* target = stadium != nullptr ? stadium->TreatToPosition() : nullptr;
    return target != nullptr ? target->position() : Engine::Vector3::zero;
}

// The base runs first, so listeners see the object already moved to the interface. With no path,
// arrival has also been handled by then, and its state may have been ended. The event is raised
// even when the base returned early for want of an object to move.
void BaseCollectibleToUIBehaviour::TriggerBehavior() {
    BaseTreatToMeter::TriggerBehavior();
    m_OnCollected.Invoke(this);
}

// Hiding, ending the state and releasing the path are separate steps: the first two depend on
// their flags, the last is done in any case.
void BaseCollectibleToUIBehaviour::OnTreatReachedMeter() {
    if (m_HideToMoveOnMeter)
        if (Engine::Transform* toMove = m_ToMove.get()) toMove->gameObject()->SetActive(false);
    if (m_EndStateOnTreatReachedMeter) {
        KOVA::WorldObjects::WorldObject* worldObject = CurrentWorldObject();
        // Without the same-state flag, having a world object is enough to end whichever state is
        // current.
        bool end = worldObject != nullptr;
        if (end && m_TriggerOnSameState) {
            // Only while the state that flew it is still the current one.
            const KOVA::WorldObjects::WorldObjectState* current =
                worldObject->Context() != nullptr ? worldObject->Context()->CurrentWorldObjectState() : nullptr;
            // The current state is matched by looking for this very behaviour among its entries.
            // If the object moved from state A to B during the flight and only A lists this
            // behaviour, B is left running.
            end = current != nullptr && std::any_of(current->AllBehaviours().begin(), current->AllBehaviours().end(),
                                                    [this](const auto& behaviour) { return behaviour.get() == this; });
        }
        if (end) worldObject->ForceEndCurrentState();
    }
    // Clearing the path stops UpdateBehaviour from finding it done again on the next update and
    // reporting a second arrival.
    CleanUpPath();
}

}  // namespace RXN::WorldObjects
