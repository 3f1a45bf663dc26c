/*
 * Captures a particle system's authored values on waking, then lets users place, tint, speed up
 * and thin out the effect. The colour, speed and emission setters work from the captured values,
 * not the current ones, so OnAwake has to run before them. ResetEffect takes colour, parent and
 * rotation from the same capture. The system reference may be empty; the methods then skip the
 * system's part.
 */
#include "game/rendering/ParticleEffect.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/VisualOptimizer.h"

namespace Tamsel::Racing {

void ParticleEffect::sTierSettings::DescribeFields(Engine::FieldTable<sTierSettings>& fields) {
    fields.Field("Tier", &sTierSettings::Tier);
    fields.Field("EmissionRateOverTime", &sTierSettings::EmissionRateOverTime);
}

void ParticleEffect::DescribeFields(Engine::FieldTable<ParticleEffect>& fields) {
    fields.Field("m_UseSystemScale", &ParticleEffect::m_UseSystemScale);
    fields.Field("m_UseSystemEmission", &ParticleEffect::m_UseSystemEmission);
    fields.Field("m_TierSettings", &ParticleEffect::m_TierSettings);
}

// A reservation counts as playing, so the pool's search for a free effect passes over a reserved
// one even while its system is stopped.
bool ParticleEffect::isPlaying() const {
    const Engine::ParticleSystem* system = m_ParticleSystem.get();
    return m_IsReserved || (system != nullptr && system->isPlaying());
}

float ParticleEffect::time() const {
    const Engine::ParticleSystem* system = m_ParticleSystem.get();
    return system != nullptr ? system->time() : 0.0f;
}

void ParticleEffect::Play(bool /*withChildren*/, std::optional<Engine::Vector3> position,
                          std::optional<Engine::Quaternion> rotation, std::optional<Engine::Vector3> scale) {
    // The move comes before Play so that the first particles start from the new place. A value
    // left out keeps what the transform has.
    Engine::Transform* node = transform();
    if (position) node->setPosition(*position);
    if (rotation) node->setRotation(*rotation);
    if (scale) node->setLocalScale(*scale);
    if (Engine::ParticleSystem* system = m_ParticleSystem.get()) system->Play(true);
}

void ParticleEffect::Stop(bool withChildren, Engine::ParticleSystemStopBehavior stopBehaviour) {
    if (Engine::ParticleSystem* system = m_ParticleSystem.get()) system->Stop(withChildren, stopBehaviour);
}

void ParticleEffect::OnDestroy() {
    const Engine::Transform* parent = m_InitialParentTransform.get();
    if (parent != nullptr && transform()->parent() != parent && !m_ApplicationQuit &&
        !Engine::Application::isQuitting())
        Engine::Debug::LogErrorFormat(UNEXPECTED_DESTRUCTION_MSG_FORMAT, gameObject()->name());
    m_InitialParentTransform = nullptr;
}

void ParticleEffect::OnAwake() {
    Engine::ParticleSystem* system = GetComponent<Engine::ParticleSystem>();
    m_ParticleSystem = system;
    m_BaseRotation = transform()->localRotation();
    m_InitialParentTransform = transform()->parent();
    if (system == nullptr) return;
    m_BaseStartColor = system->main().startColor;
    m_BaseColor = m_BaseStartColor.colorMax;
    m_BaseScale = m_UseSystemScale ? system->shape().scale : Engine::Vector3(1.0f, 1.0f, 1.0f);
    m_BaseEmission = m_UseSystemEmission ? system->emission().rateOverTime.constant() : BASE_PARTICLE_EMISSION;
    m_BaseSimulationSpeed = system->main().simulationSpeed;
    // Comes last because the base emission above is read from the system: it has to be the
    // authored rate, not the tier's.
    SetTierSettings();
}

void ParticleEffect::SetStartColor(Engine::Color colour) {
    if (Engine::ParticleSystem* system = m_ParticleSystem.get())
        system->main().startColor = Engine::Color(colour.r, colour.g, colour.b, m_BaseColor.a);
}

// Scales the captured speed, so calls do not compound: with a base of 2, multipliers of 1.5 and
// then 1 give 3 and then 2.
void ParticleEffect::SetSimulationSpeed(float multiplier) {
    if (Engine::ParticleSystem* system = m_ParticleSystem.get())
        system->main().simulationSpeed = m_BaseSimulationSpeed * multiplier;
}

// Replaces a tier's rate too, since GetEmission starts from the base emission: a base of 5 and a
// multiplier of 0.5 give 2.5.
void ParticleEffect::UpdateParticleEmission(float multiplier) {
    if (Engine::ParticleSystem* system = m_ParticleSystem.get())
        system->emission().rateOverTime = GetEmission(multiplier);
}

void ParticleEffect::ApplyTierSetting(const sTierSettings& setting) {
    if (Engine::ParticleSystem* system = m_ParticleSystem.get())
        system->emission().rateOverTime = setting.EmissionRateOverTime;
}

void ParticleEffect::SetTierSettings() {
    if (m_TierSettings.empty()) return;
    // The fallback order decides, not the list's: with fallbacks A, B and a list of B, A, the rate
    // of A is used. Without a match the system keeps its rate.
    for (TrackDefinition tier : VisualOptimizer::GetTierFallbacks(VisualOptimizer::GetAdditiveTiers())) {
        for (const sTierSettings& setting : m_TierSettings) {
            if (setting.Tier != tier) continue;
            ApplyTierSetting(setting);
            return;
        }
    }
}

void ParticleEffect::ResetEffect(Engine::ParticleSystemStopBehavior stopBehaviour) {
    Engine::ParticleSystem* system = m_ParticleSystem.get();
    if (system != nullptr) system->Stop(true, stopBehaviour);
    Engine::Transform* parent = m_InitialParentTransform.get();
    // Has to precede the local position and rotation set below, which are meant relative to the
    // pool's node.
    if (parent != nullptr && transform()->parent() != parent) transform()->SetParent(parent, false);
    if (system != nullptr) {
        system->main().playOnAwake = false;
        // A start colour authored as two colours or a gradient comes back whole.
        system->main().startColor = m_BaseStartColor;
    }
    transform()->setLocalPosition(Engine::Vector3::zero);
    transform()->setLocalRotation(m_BaseRotation);
}

}  // namespace Tamsel::Racing
