// The podium under the next red-wheel reward, on the main menu and on the
// payoff scenes: a bar that fills with the red wheels collected toward the
// reward (its material's cut-off and the bar's turn), the red-wheel icon's
// grey-scale, the platform the reward stands on and its show sequence.
// The bar, wheel and gold-flash renderers get their own material copies the
// first time the podium is initialized and their source materials back when
// it is destroyed.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class BoxCollider;
class Director;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;

class PodiumController : public Engine::Behaviour {
public:
    static constexpr Engine::Vector3 VEHICLE_PLATFORM_HIDE_LOCAL_POSITION{0.0f, -10.0f, 0.0f};
    static constexpr std::string_view CUTOFF = "_Cutoff";
    static constexpr float CUTOFF_RANGE_MIN = 0.1f;  // the bar's cut-off at ratio 0 ...
    static constexpr float CUTOFF_RANGE_MAX = 1.0f;  // ... and at ratio 1
    static constexpr Engine::Vector3 EMPTY_ROTATION{0.0f, 78.0f, 0.0f};
    static constexpr Engine::Vector3 FULL_ROTATION{0.0f, 0.0f, 0.0f};
    static constexpr std::string_view GREYSCALE = "_Greyscale";
    /// The filled bar's shader (the tokens' too): drawn up to "_Cutoff" along the bar.
    static constexpr std::string_view FILL_SHADER = "Rallux/Unlit Cutoff";
    static constexpr float DEFAULT_RATIO_DURATION = 1.0f;     // SetBarRatio/SetWheelRatio without a duration
    static constexpr float LATER_INITIALIZE_DURATION = 0.5f;  // the bar's move when initialized again
    static constexpr float FTUX_RATIO_DURATION = 2.5f;
    static constexpr std::string_view WHEEL_REQUIREMENT_VO = "ONBOARDING_PRESENTING_MORE_WHEELS_ALT";

    // Set in the scene.
    Engine::Ref<Engine::Transform> m_VehiclePlatformTransform;  // the platform the reward stands on
    Engine::Ref<Engine::Director> m_SequenceDirector;           // the show-vehicle sequence
    Engine::Ref<Engine::Renderer> m_BarRenderer;                // the progress bar
    Engine::Ref<Engine::Renderer> m_WheelRenderer;              // the red-wheel icon
    std::vector<Engine::Ref<Engine::Renderer>> m_GoldFlashRenderers;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;  // played when the bar is full

    /// Sets the bar to the forced ratio, else to the collected red wheels over
    /// the wheels the next reward needs: at once the first time, over 0.5 s
    /// after.
    void Initialize(std::optional<float> forcedProgressionRatio = std::nullopt);
    /// Moves the bar to `ratio` (clamped to 0..1 for its look; the ratio is
    /// kept as given) over `duration` (0 or less: at once); exactly 1 plays the
    /// full-bar particles.
    void SetBarRatio(float ratio, float duration);
    void SetBarRatio(float ratio) { SetBarRatio(ratio, DEFAULT_RATIO_DURATION); }
    /// Fills the bar and the wheel over 2.5 s (the onboarding's presentation).
    void SetFTUXBarRatio();
    /// Tweens the wheel icon's grey-scale to `ratio` over `duration`.
    void SetWheelRatio(float ratio, float duration);
    void SetWheelRatio(float ratio) { SetWheelRatio(ratio, DEFAULT_RATIO_DURATION); }
    /// Sinks the platform out of sight.
    void HideVehiclePlatform();
    void PlayShowVehicleSequence(bool hideVehiclePlatformBefore);
    void PlayWheelRequirementVO();
    /// Stops the bar's move.
    void CleanUp();

    /// Scales the visual uniformly so that the box spanning its local origin
    /// and its local bounds fits the collider's size.
    static void ScalePodiumVisualToBound(const Engine::BoxCollider* box, AssetVisual* visual);

    /// The bar's ratio as last set (unclamped).
    float BarRatio() const { return m_Ratio; }
    bool IsInitialized() const { return m_IsIntialized; }
    Engine::Transform* VehiclePlatformTransform() const { return m_VehiclePlatformTransform.get(); }

    static void DescribeFields(Engine::FieldTable<PodiumController>& f);

protected:
    void OnDestroy() override;

private:
    /// The renderer's material the podium writes to (its own copy once initialized).
    static Engine::Material* MaterialOf(const Engine::Ref<Engine::Renderer>& renderer);
    std::vector<Engine::Renderer*> DuplicatedRenderers() const;

    float m_Ratio = 0.0f;  // the bar's ratio (tweened along with the bar)
    bool m_IsIntialized = false;
    bool m_HasDuplicates = false;              // the renderers hold the duplicator's copies
    Engine::Tweening::Sequence m_BarSequence;  // the bar's running move
    Engine::Tweening::Tween m_WheelTweener;    // the wheel's running grey-scale move
};

}  // namespace Tamsel::Racing
