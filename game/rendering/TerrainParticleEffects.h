// The pooled effects with systems of their own beside the wrapped one: the
// terrain splash (its own and a child system, whose texture-sheet frame and
// colour are chosen per use) and the solid-to-liquid paint (liquid, solid
// and smoke systems coloured per use).
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/rendering/ParticleEffect.h"

namespace Tamsel::Racing {

class TerrainParticleEffect : public ParticleEffect {
public:
    void OnAwake() override;
    /// Both systems start at the frame in the colour.
    void Initialize(int startFrame, Engine::Color colour);

    void SetChildSystem(Engine::ParticleSystem* child);

    static void DescribeFields(Engine::FieldTable<TerrainParticleEffect>& fields);

private:
    Engine::Ref<Engine::ParticleSystem> m_ChildSystem;  // set in the editor
};

class SolidToLiquidPaintParticleEffect : public ParticleEffect {
public:
    using ParticleEffect::Play;
    void OnAwake() override;
    /// Liquid and solid colours, the smoke's authored colour with the alpha
    /// (kept for later uses), then plays.
    void Play(Engine::Color liquidColor, Engine::Color solidColor, float smokeAlpha);

    void SetSystems(Engine::ParticleSystem* liquid, Engine::ParticleSystem* solid, Engine::ParticleSystem* smoke);

    static void DescribeFields(Engine::FieldTable<SolidToLiquidPaintParticleEffect>& fields);

private:
    Engine::Ref<Engine::ParticleSystem> m_LiquidParticle;
    Engine::Ref<Engine::ParticleSystem> m_SolidParticle;
    Engine::Ref<Engine::ParticleSystem> m_SmokeParticle;
    Engine::Color m_SmokeBaseColor = Engine::Color::white;  // the smoke's authored colour
};

}  // namespace Tamsel::Racing
