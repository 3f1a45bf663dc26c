// One authored particle system turned up and down by a single intensity
// between 0 and 1: its settings capture the authored values once, then
// every intensity multiplies them by a factor that runs linearly over each
// setting's range (1 to 2 by default, so intensity 0 keeps the authored
// values). With auto-play, intensity 0 stops the system (live particles
// finish) and anything above starts it again.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class ParticleSystem;
struct MinMaxCurve;
}  // namespace Engine

namespace Tamsel::Racing {

class ScalableParticleSystem : public Engine::Behaviour {
public:
    /// What one setting scales; captured once, scaled on every update.
    class ParticleIntensity : public Engine::Behaviour {
    public:
        /// The two constants of an authored curve and its multiplier.
        struct sMinMaxValues {
            float ConstantMin = 0.0f;
            float ConstantMax = 0.0f;
            float Multiplier = 1.0f;

            sMinMaxValues() = default;
            explicit sMinMaxValues(const Engine::MinMaxCurve& curve);
            /// The curve's constants and multiplier become k x the captured ones.
            void ApplyScaled(Engine::MinMaxCurve& curve, float k) const;
        };

        virtual void Initialize(Engine::ParticleSystem* particleSystem) = 0;
        virtual void UpdateIntensity(Engine::ParticleSystem* particleSystem, float intensity) = 0;
        bool IsInitialized() const { return m_IsInitialized; }

    protected:
        bool m_IsInitialized = false;
    };

    /// Captures every setting's authored values, in list order.
    void Initialize(Engine::ParticleSystem* particleSystem);
    /// Scales by every setting; with `autoPlay` stops the system at 0 or
    /// below and plays it above.
    void SetIntensity(Engine::ParticleSystem* particleSystem, float intensity, bool autoPlay);

    void AddSetting(ParticleIntensity* setting) { m_ParticleSettings.emplace_back(setting); }

    static void DescribeFields(Engine::FieldTable<ScalableParticleSystem>& fields);

private:
    std::vector<Engine::Ref<ParticleIntensity>> m_ParticleSettings;  // set in the editor; may be empty
};

}  // namespace Tamsel::Racing
