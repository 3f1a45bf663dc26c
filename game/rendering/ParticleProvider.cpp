#include "game/rendering/ParticleProvider.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"

namespace Tamsel::Racing {

void sParticlePool::DescribeFields(Engine::FieldTable<sParticlePool>& fields) {
    fields.Field("ParticleName", &sParticlePool::ParticleName);
    fields.Field("EffectTemplate", &sParticlePool::EffectTemplate);
    fields.Field("PoolSize", &sParticlePool::PoolSize);
}

void ParticleProvider::AddParticlePool(const sParticlePool& pool, Engine::Transform* parent) {
    Engine::GameObject* effectTemplate = pool.EffectTemplate.get();
    if (effectTemplate == nullptr || pool.ParticleName.empty()) return;
    m_PoolParent = parent;
    for (int i = 0; i < pool.PoolSize; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(effectTemplate, parent);
        auto* effect = copy != nullptr ? copy->GetComponent<Engine::ParticleSystem>() : nullptr;
        if (effect == nullptr) {
            if (copy != nullptr) Engine::Object::Destroy(copy);
            return;
        }
        effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        AddParticleSystem(pool.ParticleName, effect);
    }
}

Engine::ParticleSystem* ParticleProvider::GetParticleSystem(std::string_view key, int layer) {
    auto it = m_Effects.find(key);
    if (it == m_Effects.end()) return nullptr;
    for (const Engine::Ref<Engine::ParticleSystem>& effect : it->second) {
        Engine::ParticleSystem* system = effect.get();
        if (system == nullptr || system->isPlaying() || IsReserved(system)) continue;
        if (layer >= 0) system->gameObject()->setLayer(layer);
        return system;
    }
    return nullptr;
}

void ParticleProvider::ReturnParticleSystem(Engine::ParticleSystem* effect, bool clearEmittedParticles) {
    if (effect == nullptr) return;
    SetReserved(effect, false);
    effect->Stop(true, clearEmittedParticles ? Engine::ParticleSystemStopBehavior::StopEmittingAndClear
                                             : Engine::ParticleSystemStopBehavior::StopEmitting);
    if (m_PoolParent.get() != nullptr) effect->transform()->SetParent(m_PoolParent.get(), false);
}

void ParticleProvider::SetReserved(Engine::ParticleSystem* effect, bool reserved) {
    if (effect == nullptr) return;
    std::erase(m_Reserved, effect);
    if (reserved) m_Reserved.push_back(effect);
}

bool ParticleProvider::IsReserved(const Engine::ParticleSystem* effect) const {
    return std::find(m_Reserved.begin(), m_Reserved.end(), effect) != m_Reserved.end();
}

bool ParticleProvider::PlayParticle(std::string_view name, Engine::Vector3 position) {
    m_Played.push_back({std::string(name), position});
    Engine::ParticleSystem* effect = GetParticleSystem(name, -1);
    if (effect == nullptr) return false;
    effect->transform()->setPosition(position);
    effect->Play(true);
    return true;
}

const std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleProvider::Effects(std::string_view key) const {
    static const std::vector<Engine::Ref<Engine::ParticleSystem>> s_NoParticleEffects;
    auto it = m_Effects.find(key);
    return it != m_Effects.end() ? it->second : s_NoParticleEffects;
}

}  // namespace Tamsel::Racing
