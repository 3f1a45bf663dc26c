// The magnet power-up: for a while the car attracts the coin pickups.
#pragma once

#include "engine/Object.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/PickupPowerUpController.h"

namespace Engine {
class BoxCollider;
}

namespace Tamsel::Racing {

class VehicleMagnetController : public PickupPowerUpController {
public:
    void Initialize(VehicleComponent* vehicleComponent) override;
    void UpdateController(float deltaTime) override;
    void CleanUp() override;
    void StartEffect(float duration) override;
    void StopEffect() override;
    /// The coins fly to the car while this holds.
    bool IsMagnetActive() const { return m_IsEffectActive; }

private:
    Engine::Ref<Engine::BoxCollider> m_Collider;
    bool m_IsEffectActive = false;
    ManualUpdateTimer m_MagnetDurationTimer;
};

}  // namespace Tamsel::Racing
