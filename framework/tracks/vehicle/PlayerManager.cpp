/*
 * Keeps the latest woken manager in one static reference and, at start, hands each listed player's
 * follower that follower's own path and the player's position. Awake has to run before Instance
 * gives anything; Start works from the Players list alone, passing over empty entries and players
 * without a vehicle.
 */
#include "framework/tracks/vehicle/PlayerManager.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {

namespace {

Engine::Ref<PlayerManager>& PlayerManagerInstance() {
    static Engine::Ref<PlayerManager> s_Instance;
    return s_Instance;
}

}  // namespace

void PlayerManager::DescribeFields(Engine::FieldTable<PlayerManager>& f) {
    f.Field("Players", &PlayerManager::Players);
}

PlayerManager* PlayerManager::Instance() { return PlayerManagerInstance().get(); }

Player* PlayerManager::FirstPlayer() const { return Players.empty() ? nullptr : Players.front().get(); }

void PlayerManager::Awake() { PlayerManagerInstance() = this; }

void PlayerManager::Start() {
    for (const auto& player : Players) {
        if (!player) continue;
        if (VehicleBase* follower = player->Vehicle())
            follower->InitPosition(follower->CurrentTrackPath(), player->transform()->position());
    }
}

void PlayerManager::OnDestroy() {
    // A manager that woke later already holds the slot, so an older one must not clear it.
    if (PlayerManagerInstance() == this) PlayerManagerInstance().reset();
}

}  // namespace Tamsel::Gameplay::Tracks::Vehicle
