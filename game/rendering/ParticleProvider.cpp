#include "game/rendering/ParticleProvider.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/rendering/ParticleEffect.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kDuplicatePoolWarning =
    "[ParticleProvider] A second particle pool named {0} is left out; the first one stays.";
}  // namespace

void sParticlePool::DescribeFields(Engine::FieldTable<sParticlePool>& fields) {
    fields.Field("ParticleName", &sParticlePool::ParticleName);
    fields.Field("EffectTemplate", &sParticlePool::EffectTemplate);
    fields.Field("PoolSize", &sParticlePool::PoolSize);
    fields.Field("CanSteal", &sParticlePool::CanSteal);
}

void ParticleProvider::AddParticlePool(const sParticlePool& pool, Engine::Transform* parent) {
    Engine::GameObject* effectTemplate = pool.EffectTemplate.get();
    if (effectTemplate == nullptr || pool.ParticleName.empty()) return;
    if (m_CanSteal.contains(pool.ParticleName)) {
        TRDetamsel::LogWarningFormat("Grid", kDuplicatePoolWarning, pool.ParticleName);
        return;
    }
    m_CanSteal.emplace(pool.ParticleName, pool.CanSteal);
    m_PoolParent = parent;
    for (int i = 0; i < pool.PoolSize; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(effectTemplate, parent);
        auto* effect = copy != nullptr ? copy->GetComponent<Engine::ParticleSystem>() : nullptr;
        if (effect == nullptr) {
            if (copy != nullptr) Engine::Object::Destroy(copy);
            return;
        }
        effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        if (ParticleEffect* wrapper = copy->GetComponent<ParticleEffect>()) wrapper->OnAwake();
        AddParticleSystem(pool.ParticleName, effect);
    }
}

Engine::ParticleSystem* ParticleProvider::GetParticleSystem(std::string_view key, int layer) {
    auto it = m_Effects.find(key);
    if (it == m_Effects.end()) return nullptr;
    Engine::ParticleSystem* found = nullptr;
    for (const Engine::Ref<Engine::ParticleSystem>& effect : it->second) {
        Engine::ParticleSystem* system = effect.get();
        if (system == nullptr || system->isPlaying() || IsReserved(system)) continue;
        found = system;
        break;
    }
    if (found == nullptr) {
        const auto steal = m_CanSteal.find(key);
        if (steal == m_CanSteal.end() || !steal->second) return nullptr;
        TRDetamsel::LogWarningFormat("Grid", NO_AVAILABLE_SYSTEM_WARNING_MSG_FORMAT, key);
        for (const Engine::Ref<Engine::ParticleSystem>& effect : it->second) {
            Engine::ParticleSystem* system = effect.get();
            if (system != nullptr && (found == nullptr || system->time() > found->time())) found = system;
        }
        if (found == nullptr) return nullptr;
        m_OnEffectStolen.Invoke(found);
        found->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    }
    if (layer >= 0) Tamsel::Extensions::SceneNodeExtensions::SetLayer(found->gameObject(), layer, true);
    return found;
}

void ParticleProvider::SetCanSteal(std::string_view key, bool canSteal) {
    auto it = m_CanSteal.find(key);
    if (it != m_CanSteal.end())
        it->second = canSteal;
    else
        m_CanSteal.emplace(std::string(key), canSteal);
}

void ParticleProvider::ReturnParticleSystem(Engine::ParticleSystem* effect, bool clearEmittedParticles) {
    if (effect == nullptr) return;
    SetReserved(effect, false);
    const auto behaviour = clearEmittedParticles ? Engine::ParticleSystemStopBehavior::StopEmittingAndClear
                                                 : Engine::ParticleSystemStopBehavior::StopEmitting;
    // A wrapped effect resets its colour and placement for the next user.
    if (ParticleEffect* wrapper = effect->GetComponent<ParticleEffect>()) {
        wrapper->ResetEffect(behaviour);
        return;
    }
    effect->Stop(true, behaviour);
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
