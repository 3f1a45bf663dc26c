// The podium of the payoff scenes, with its red-wheel bar and wheel icon.
// Stand-in: the podium's materials, bar mesh and the bar's own reading of the wheel counters.
// A reward stands on it; it keeps the bar's and the wheel's ratios (tweened), plays its particles
// when the bar reaches 1, and scales a reward visual into a box.
#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class BoxCollider;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class PodiumController : public Engine::Behaviour {
public:
    static constexpr float DEFAULT_BAR_DURATION = 1.0f;  // SetBarRatio without a duration
    static constexpr float LATER_INITIALIZE_DURATION = 0.5f;

    // Set in the scene.
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_FullBarParticles;  // played at ratio 1

    /// Sets the bar to the forced ratio (none keeps the bar where it is): at
    /// once the first time, over 0.5 s after.
    void Initialize(std::optional<float> forcedRatio);
    /// Moves the bar to `ratio` over `duration` (0 = at once); at 1 the
    /// particles play.
    void SetBarRatio(float ratio, float duration);
    void SetBarRatio(float ratio) { SetBarRatio(ratio, DEFAULT_BAR_DURATION); }
    /// Moves the wheel icon's fill to `ratio` over `duration` (0 = at once).
    void SetWheelRatio(float ratio, float duration);
    /// Stops the bar's and wheel's tweens.
    void CleanUp();

    /// Scales `visual` uniformly so that its renderers' bounds fit the box's
    /// world size (nothing without renderers).
    static void ScalePodiumVisualToBound(const Engine::BoxCollider* box, Engine::Transform* visual);

    float BarRatio() const { return m_BarRatio; }
    float WheelRatio() const { return m_WheelRatio; }
    bool IsInitialized() const { return m_Initialized; }

    static void DescribeFields(Engine::FieldTable<PodiumController>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void ApplyBarRatio(float ratio);

    float m_BarRatio = 0.0f;    // the bar's fill, 0..1
    float m_WheelRatio = 0.0f;  // the wheel icon's fill, 0..1
    bool m_Initialized = false;
};

}  // namespace Tamsel::Racing
