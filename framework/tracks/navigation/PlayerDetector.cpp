/*
 * Turns trigger contacts into player events. A collider that enters or leaves is first resolved to
 * a player, and the matching handler runs only when one is found and a handler is set. A set
 * target vehicle narrows entries but has no say in exits. The stop trigger skips that resolving:
 * it takes the player on the collider itself, zeroes its speed and then reports it.
 */
#include "framework/tracks/navigation/PlayerDetector.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "framework/tracks/vehicle/PlayerManager.h"

namespace Tamsel::Gameplay::Tracks::Navigation {

namespace {

Vehicle::Player* DetectorFirstPlayer() {
    Vehicle::PlayerManager* manager = Vehicle::PlayerManager::Instance();
    return manager != nullptr ? manager->FirstPlayer() : nullptr;
}

// Searches upwards from the collider, so one on a child part of a car still resolves to that car.
Vehicle::VehicleBase* DetectorVehicleOf(Engine::Collider* other) {
    return other != nullptr ? other->GetComponentInParent<Vehicle::VehicleBase>(true) : nullptr;
}

}  // namespace

void PlayerDetector::DescribeFields(Engine::FieldTable<PlayerDetector>& f) {
    f.Field("CanDetectOtherVehicles", &PlayerDetector::CanDetectOtherVehicles);
    f.Field("TargetVehicle", &PlayerDetector::m_TargetVehicle);
}

// A target overrides both later rules: while one is set, a Player component on another car's
// collider yields null and CanDetectOtherVehicles is not consulted.
Vehicle::Player* PlayerDetector::PlayerEntering(Engine::Collider* other) const {
    if (other == nullptr) return nullptr;
    if (Vehicle::VehicleBase* target = m_TargetVehicle.get())
        return DetectorVehicleOf(other) == target ? DetectorFirstPlayer() : nullptr;
    if (auto* player = other->GetComponent<Vehicle::Player>()) return player;
    if (CanDetectOtherVehicles && DetectorVehicleOf(other) != nullptr) return DetectorFirstPlayer();
    return nullptr;
}

Vehicle::Player* PlayerDetector::PlayerLeaving(Engine::Collider* other) const {
    if (other == nullptr) return nullptr;
    if (auto* player = other->GetComponent<Vehicle::Player>()) return player;
    if (CanDetectOtherVehicles && DetectorVehicleOf(other) != nullptr) return DetectorFirstPlayer();
    return nullptr;
}

void PlayerDetector::OnTriggerEnter(Engine::Collider* other) {
    Vehicle::Player* player = PlayerEntering(other);
    if (player != nullptr && OnPlayerEnter) {
        // Calling a copy keeps the callable alive if the handler clears or replaces OnPlayerEnter
        // while it runs, as OnDestroy does.
        auto handler = OnPlayerEnter;
        handler(player);
    }
}

void PlayerDetector::OnTriggerExit(Engine::Collider* other) {
    Vehicle::Player* player = PlayerLeaving(other);
    if (player != nullptr && OnPlayerExit) {
        auto handler = OnPlayerExit;
        handler(player);
    }
}

void PlayerDetector::OnDestroy() {
    OnPlayerEnter = nullptr;
    OnPlayerExit = nullptr;
}

}  // namespace Tamsel::Gameplay::Tracks::Navigation

namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot {

void AutoPilotStop::OnTriggerEnter(Engine::Collider* other) {
    auto* player = other != nullptr ? other->GetComponent<Vehicle::Player>() : nullptr;
    if (player == nullptr) return;
    player->CurrentVelocity = 0.0f;
    player->SetTargetVelocityRatio(0.0f);
    if (OnPlayerStop) {
        auto handler = OnPlayerStop;
        handler(player);
    }
}

}  // namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot
