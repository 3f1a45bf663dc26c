#include "game/racing/HoveringPickup.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/AIManager.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Racing {

void HoveringPickup::Initialize(const Engine::Transform* visual, std::function<void()> onRespawn) {
    m_RespawnTimer.OnDone = std::move(onRespawn);
    if (visual != nullptr) m_InitialLocalPosition = visual->localPosition();
    m_HoverOffset = Engine::Random::Range(0.0f, 1.0f);
}

void HoveringPickup::Update(float deltaTime, Engine::Transform* visual) {
    m_RespawnTimer.UpdateTimer(deltaTime);
    m_HoverOffset = std::fmod(m_HoverOffset + deltaTime * HOVER_SPEED, 1.0f);
    if (visual == nullptr) return;
    const float lift = (std::sin(2.0f * std::numbers::pi_v<float> * m_HoverOffset) + 1.0f) * 0.5f * HOVER_DISTANCE;
    visual->setLocalPosition(m_InitialLocalPosition + Engine::Vector3(0.0f, lift, 0.0f));
}

void HoveringPickup::SetShown(bool shown, Engine::Transform* visual, Engine::Collider* collider) {
    if (visual != nullptr) visual->gameObject()->SetActive(shown);
    if (collider != nullptr) collider->setEnabled(shown);
}

eVehiclePowerupPickupType HoveringPickup::GiveDrawnPickup(VehicleComponent* car, const PickupWeightDataAsset& weights,
                                                          const AIManager* aiManager) {
    VehiclePickupHandler* handler = car != nullptr ? car->PickupHandler() : nullptr;
    if (handler == nullptr) return eVehiclePowerupPickupType::NONE;
    IRaceParticipants* players = IRaceParticipants::Current();
    const int position = players != nullptr ? players->GetPlayerPosition(car->PlayerID()) : 0;
    const int difficulty = aiManager != nullptr ? aiManager->CurrentDifficulty() : -1;
    const eVehiclePowerupPickupType drawn = weights.GetRandomWeightedEdge(position, !car->IsHuman(), difficulty);
    handler->OnPickupCollected(drawn, true, GameEnums::eVFXType::NONE);
    return drawn;
}

}  // namespace Tamsel::Racing
