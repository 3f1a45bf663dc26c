// A water-type overlay of a racing camera (water, mud, cheese, lightning):
// droplet particles in the colour asked for and mist clouds whose tint fades
// in over 0.5 s and out over 2.5 s of race time.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

class WaterVignettesHandler : public Engine::Behaviour {
public:
    static constexpr float MAX_COLOR_ALPHA = 0.3f;
    static constexpr float FADE_IN_TRANSITION_TIME = 0.5f;
    static constexpr float FADE_OUT_TRANSITION_TIME = 2.5f;
    /// The fade out on a race restart.
    static constexpr float RESTART_TRANSITION_TIME = 0.5f;
    static constexpr std::string_view ALPHA_KEY = "_Alpha";
    static constexpr std::string_view TINT_COLOR_KEY = "_TintColor";

    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_CloudsRenderers;

    void Initialize();
    void CleanUp();
    /// Droplets white and mist white unless given; nothing while showing.
    void ShowWater(std::optional<Engine::Color> dropletColor = std::nullopt,
                   std::optional<Engine::Color> mistColor = std::nullopt);
    void HideWater();
    void OnRaceRestarted();
    void UpdateHandler(float deltaTime);
    bool IsBusy() const;

    bool IsShowing() const { return m_IsShowing; }
    Engine::Material* CloudsMaterial() const { return m_CopiedCloudsMaterials.get(); }
    const ManualUpdateTimer& FadeTimer() const { return m_FadeFXTimer; }

    static void DescribeFields(Engine::FieldTable<WaterVignettesHandler>& fields);

private:
    void OnVignetteFinished(float fadeTime);
    void OnFadeUpdate();
    void OnFadeDone();
    void SetCloudsActive(bool active);

    std::shared_ptr<Engine::Material> m_CopiedCloudsMaterials;  // the clouds' duplicated material
    ManualUpdateTimer m_FadeFXTimer{FADE_IN_TRANSITION_TIME};
    bool m_IsShowing = false;  // fading in or shown
};

}  // namespace Tamsel::Racing
