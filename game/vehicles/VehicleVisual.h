// The car's visual components: its skins, power-up visuals and animations.
// Stand-in: the car's visual components (Car visual components).
// It keeps what the previews ask of it: an initialisation with the power-up
// visuals hidden whose callback runs once the skins are loaded (at once, as
// there are no skin textures to load yet), a per-frame update and a clean-up.
#pragma once

#include <functional>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class VehicleVisual : public Engine::Behaviour {
public:
    void Initialize(bool hidePowerUpVisuals, std::function<void()> onSkinsLoaded) {
        m_IsInitialized = true;
        m_PowerUpVisualsHidden = hidePowerUpVisuals;
        if (onSkinsLoaded) onSkinsLoaded();
    }
    void UpdateVisual(float deltaTime) { m_UpdatedTime += deltaTime; }
    void CleanUp() { m_IsInitialized = false; }

    bool IsInitialized() const { return m_IsInitialized; }
    bool PowerUpVisualsHidden() const { return m_PowerUpVisualsHidden; }
    float UpdatedTime() const { return m_UpdatedTime; }

    static void DescribeFields(Engine::FieldTable<VehicleVisual>& /*fields*/) {}

private:
    bool m_IsInitialized = false;
    bool m_PowerUpVisualsHidden = false;
    float m_UpdatedTime = 0.0f;
};

}  // namespace Tamsel::Racing
