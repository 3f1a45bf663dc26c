#include "game/racing/CustomPickupCollider.h"

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/AIManager.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void CustomPickupCollider::DescribeFields(Engine::FieldTable<CustomPickupCollider>& f) {
    f.Field("_pickupWeightData", &CustomPickupCollider::_pickupWeightData);
    f.Field("_visualContainer", &CustomPickupCollider::_visualContainer);
}

void CustomPickupCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    m_Hover.Initialize(_visualContainer.get(), [this] { OnRespawn(); });
    OnRespawn();
    m_AIManager = RacingServices::Get<AIManager>();
}

void CustomPickupCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_Hover.CleanUp();
    m_AIManager = nullptr;
}

void CustomPickupCollider::Update() { UpdateBox(Engine::Time::deltaTime()); }

void CustomPickupCollider::UpdateBox(float deltaTime) { m_Hover.Update(deltaTime, _visualContainer.get()); }

void CustomPickupCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    // Hidden, the box gives nothing: a second car through it before the respawn gets nothing.
    if (IsWaitingForRespawn()) return;
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    TriggerEffect(casterData);
}

void CustomPickupCollider::TriggerEffect(CollisionCasterData* casterData) {
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car == nullptr) return;
    if (car->IsHuman())
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::COLLECT_PICK_UP, car);
    HoveringPickup::GiveDrawnPickup(car, _pickupWeightData ? *_pickupWeightData : PickupWeightDataAsset::Defaults(),
                                    m_AIManager);
    HoveringPickup::SetShown(false, _visualContainer.get(), m_Collider.get());
    m_Hover.StartRespawn();
}

void CustomPickupCollider::OnRespawn() { HoveringPickup::SetShown(true, _visualContainer.get(), m_Collider.get()); }

}  // namespace Tamsel::Racing
