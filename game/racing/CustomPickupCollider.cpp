#include "game/racing/CustomPickupCollider.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/AIManager.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Racing {

void CustomPickupCollider::DescribeFields(Engine::FieldTable<CustomPickupCollider>& f) {
    f.Field("_pickupWeightData", &CustomPickupCollider::_pickupWeightData);
    f.Field("_visualContainer", &CustomPickupCollider::_visualContainer);
}

void CustomPickupCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    m_RespawnTimer.OnDone = [this] { OnRespawn(); };
    if (Engine::Transform* visual = _visualContainer.get()) m_InitialLocalPosition = visual->localPosition();
    m_HoverOffset = Engine::Random::Range(0.0f, 1.0f);
    OnRespawn();
    m_AIManager = RacingServices::Get<AIManager>();
}

void CustomPickupCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_RespawnTimer.OnDone = nullptr;
    m_AIManager = nullptr;
}

void CustomPickupCollider::Update() { UpdateBox(Engine::Time::deltaTime()); }

void CustomPickupCollider::UpdateBox(float deltaTime) {
    m_RespawnTimer.UpdateTimer(deltaTime);
    UpdateHover(deltaTime);
}

void CustomPickupCollider::UpdateHover(float deltaTime) {
    m_HoverOffset = std::fmod(m_HoverOffset + deltaTime * HOVER_SPEED, 1.0f);
    if (Engine::Transform* visual = _visualContainer.get()) {
        const float lift = (std::sin(2.0f * std::numbers::pi_v<float> * m_HoverOffset) + 1.0f) * 0.5f * HOVER_DISTANCE;
        visual->setLocalPosition(m_InitialLocalPosition + Engine::Vector3(0.0f, lift, 0.0f));
    }
}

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
    if (VehiclePickupHandler* handler = car->PickupHandler()) {
        const PickupWeightDataAsset& weights =
            _pickupWeightData ? *_pickupWeightData : PickupWeightDataAsset::Defaults();
        // Seam: the car's race position from the game status and the AI manager's difficulty; the race's status and AI (subsystem 11).
        const eVehiclePowerupPickupType drawn = weights.GetRandomWeightedEdge(0, !car->IsHuman(), 0);
        handler->OnPickupCollected(drawn, true, GameEnums::eVFXType::NONE);
    }
    SetShown(false);
    m_RespawnTimer.Start(RESPAWN_TIME);
}

void CustomPickupCollider::OnRespawn() { SetShown(true); }

void CustomPickupCollider::SetShown(bool shown) {
    if (Engine::Transform* visual = _visualContainer.get()) visual->gameObject()->SetActive(shown);
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(shown);
}

}  // namespace Tamsel::Racing
