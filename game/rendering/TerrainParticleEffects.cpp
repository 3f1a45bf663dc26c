/*
 * Gives particle systems their start colours, and in one effect their start frame, ahead of
 * playing. A system whose reference yields null is skipped, so the others still get their values.
 * The paint effect takes its smoke colour from the system in OnAwake, which must therefore run
 * before the first coloured Play.
 */
#include "game/rendering/TerrainParticleEffects.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel::Racing {

void TerrainParticleEffect::DescribeFields(Engine::FieldTable<TerrainParticleEffect>& fields) {
    fields.Field("m_ChildSystem", &TerrainParticleEffect::m_ChildSystem);
}

void TerrainParticleEffect::SetChildSystem(Engine::ParticleSystem* child) { m_ChildSystem = child; }

void TerrainParticleEffect::OnAwake() { ParticleEffect::OnAwake(); }

void TerrainParticleEffect::Initialize(int startFrame, Engine::Color colour) {
    // Both systems only get their values here; starting them is left to the caller.
    for (Engine::ParticleSystem* system : {ParticleSystem(), m_ChildSystem.get()}) {
        if (system == nullptr) continue;
        system->textureSheetAnimation().startFrame = static_cast<float>(startFrame);
        system->main().startColor = colour;
    }
}

void SolidToLiquidPaintParticleEffect::DescribeFields(Engine::FieldTable<SolidToLiquidPaintParticleEffect>& fields) {
    fields.Field("m_LiquidParticle", &SolidToLiquidPaintParticleEffect::m_LiquidParticle);
    fields.Field("m_SolidParticle", &SolidToLiquidPaintParticleEffect::m_SolidParticle);
    fields.Field("m_SmokeParticle", &SolidToLiquidPaintParticleEffect::m_SmokeParticle);
}

void SolidToLiquidPaintParticleEffect::SetSystems(Engine::ParticleSystem* liquid, Engine::ParticleSystem* solid,
                                                  Engine::ParticleSystem* smoke) {
    m_LiquidParticle = liquid;
    m_SolidParticle = solid;
    m_SmokeParticle = smoke;
}

void SolidToLiquidPaintParticleEffect::OnAwake() {
    ParticleEffect::OnAwake();
    // Without a smoke system the base colour stays white.
    if (const Engine::ParticleSystem* smoke = m_SmokeParticle.get())
        m_SmokeBaseColor = smoke->main().startColor.colorMax;
}

void SolidToLiquidPaintParticleEffect::Play(Engine::Color liquidColor, Engine::Color solidColor, float smokeAlpha) {
    if (Engine::ParticleSystem* liquid = m_LiquidParticle.get()) liquid->main().startColor = liquidColor;
    if (Engine::ParticleSystem* solid = m_SolidParticle.get()) solid->main().startColor = solidColor;
    // Only the alpha changes: a base of (0.5, 0.5, 0.5, 1) with smokeAlpha 0.3 becomes (0.5, 0.5,
    // 0.5, 0.3).
    m_SmokeBaseColor.a = smokeAlpha;
    if (Engine::ParticleSystem* smoke = m_SmokeParticle.get()) smoke->main().startColor = m_SmokeBaseColor;
    // Runs last, so that the first particles already have the colours set above.
    Play();
}

}  // namespace Tamsel::Racing
