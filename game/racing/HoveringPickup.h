// What the race's pickups and the pickup boxes of piece templates share: the
// hover of the visual above its rest position (up to 0.05 units, one cycle
// every 2 s, from a random phase), the 0.5 s away after a car took the
// pickup, and handing the car a power-up drawn by the weights for its race
// position (and, for a computer car, the AI level).
#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AIManager;
class PickupWeightDataAsset;
class VehicleComponent;

class HoveringPickup {
public:
    static constexpr float RESPAWN_TIME = 0.5f;
    static constexpr float HOVER_DISTANCE = 0.05f;
    static constexpr float HOVER_SPEED = 0.5f;  // hover cycles a second

    /// Remembers the visual's rest position, draws the hover phase and calls `onRespawn` when the
    /// time away is over.
    void Initialize(const Engine::Transform* visual, std::function<void()> onRespawn);
    /// The respawn timer, then the hover, by `deltaTime` seconds.
    void Update(float deltaTime, Engine::Transform* visual);
    /// The time away starts.
    void StartRespawn() { m_RespawnTimer.Start(RESPAWN_TIME); }
    void CleanUp() { m_RespawnTimer.OnDone = nullptr; }

    bool IsWaitingForRespawn() const { return m_RespawnTimer.IsStarted(); }
    float HoverOffset() const { return m_HoverOffset; }

    /// Shows or hides the visual and switches the collider.
    static void SetShown(bool shown, Engine::Transform* visual, Engine::Collider* collider);
    /// Draws a power-up for the car (its race position; the AI level for a computer car, -1
    /// without an AI manager) and hands it to the car's pickup handler, which keeps a power-up
    /// the car already holds. The drawn type (NONE without a handler).
    static eVehiclePowerupPickupType GiveDrawnPickup(VehicleComponent* car, const PickupWeightDataAsset& weights,
                                                     const AIManager* aiManager);

private:
    ManualUpdateTimer m_RespawnTimer{RESPAWN_TIME};
    Engine::Vector3 m_InitialLocalPosition;  // the visual's rest position
    float m_HoverOffset = 0.0f;              // the hover phase, 0..1
};

}  // namespace Tamsel::Racing
