/*
 * Keeps named lists of effect copies and hands them out on request. SetUpPool fills or trims a
 * list, GetParticleSystem picks a free or stolen effect from it, and ReturnParticleSystem resets
 * one for reuse. Nothing is removed from a list on hand-out: whether an effect is free is read
 * from its own playing and reserved state. Clean-up only marks the pools as unlisted, which hides
 * them from lookups until they are set up again.
 */
#include "game/rendering/ParticleProvider.h"

#include <algorithm>
#include <exception>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/rendering/ParticleEffect.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kDuplicatePoolWarning =
    "[ParticleProvider] A second particle pool named {0} is left out; the first one stays.";

// An empty reference is not free, so the search steps over list entries whose effect is gone.
bool IsFree(const Engine::Ref<ParticleEffect>& effect) { return effect.get() != nullptr && !effect->isPlaying(); }
}  // namespace

void sParticlePool::DescribeFields(Engine::FieldTable<sParticlePool>& fields) {
    fields.Field("ParticleName", &sParticlePool::ParticleName);
    fields.Field("EffectTemplate", &sParticlePool::EffectTemplate);
    fields.Field("PoolSize", &sParticlePool::PoolSize);
    fields.Field("CanSteal", &sParticlePool::CanSteal);
}

// Names are compared only with earlier entries of this list, not with pools already set up. Of A,
// B, A the third is refused, but a second Initialize with A adjusts the existing pool to its new
// size.
void ParticleProvider::Initialize(const std::vector<sParticlePool>& pools, Engine::Transform* parent) {
    for (auto first = pools.begin(); first != pools.end(); ++first) {
        const bool named = std::any_of(pools.begin(), first, [&first](const sParticlePool& earlier) {
            return earlier.ParticleName == first->ParticleName;
        });
        if (named)
            TRDetamsel::LogWarningFormat("Grid", kDuplicatePoolWarning, first->ParticleName);
        else
            SetUpPool(*first, parent);
    }
}

void ParticleProvider::CleanUp() {
    // The entries keep their effects, so setting the same name up again reuses the copies instead
    // of making new ones.
    for (auto& [name, pool] : m_Pools) pool.m_IsListed = false;
}

void ParticleProvider::AddParticlePool(const sParticlePool& pool, Engine::Transform* parent) {
    if (FindListed(pool.ParticleName) != nullptr)
        TRDetamsel::LogWarningFormat("Grid", kDuplicatePoolWarning, pool.ParticleName);
    else
        SetUpPool(pool, parent);
}

void ParticleProvider::SetUpPool(const sParticlePool& pool, Engine::Transform* parent) {
    auto it = m_Pools.find(pool.ParticleName);
    if (it == m_Pools.end()) it = m_Pools.emplace(pool.ParticleName, Pool{}).first;
    Pool& entry = it->second;
    entry.m_CanSteal = pool.CanSteal;
    entry.m_IsListed = true;
    const Engine::GameObject* effectTemplate = pool.EffectTemplate.get();
    // Without a template the pool is listed but its effects are left as they are; the trimming
    // below is not reached either.
    if (effectTemplate == nullptr) return;
    // Counts what the list already holds: a size of 3 with one effect present makes two more. The
    // size is compared as an int so that a negative one makes no copies, and the loop below then
    // empties the list.
    while (pool.PoolSize > 0 && static_cast<int>(entry.m_Effects.size()) < pool.PoolSize) {
        Engine::GameObject* copy = Engine::Instantiate(effectTemplate, parent);
        if (copy == nullptr) return;
        auto* system = copy->GetComponent<Engine::ParticleSystem>();
        if (system == nullptr) {
            Engine::Object::Destroy(copy);
            // Further copies of this template would lack the system as well, so filling ends here.
            return;
        }
        auto* effect = copy->GetComponent<ParticleEffect>();
        if (effect == nullptr) {
            effect = copy->AddComponent<ParticleEffect>();
            // Has to be set before OnAwake below, which reads the flag when it captures the base
            // emission.
            effect->SetUseSystemEmission(true);
        }
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        effect->OnAwake();
        entry.m_Effects.emplace_back(effect);
    }
    // A smaller pool than before gives up its oldest copies first.
    while (!entry.m_Effects.empty() && static_cast<int>(entry.m_Effects.size()) > pool.PoolSize) {
        // Destroys the whole copy, not just its wrapper. Going from 3 effects to a size of 1
        // removes the first two and keeps the newest.
        if (ParticleEffect* oldest = entry.m_Effects.front().get()) Engine::Object::Destroy(oldest->gameObject());
        entry.m_Effects.erase(entry.m_Effects.begin());
    }
}

// Effects added here count towards the size when a pool of this name is set up later, so that
// set-up can also trim them.
void ParticleProvider::AddParticleEffect(std::string_view name, ParticleEffect* effect) {
    if (effect == nullptr) return;
    auto it = m_Pools.find(name);
    if (it == m_Pools.end()) it = m_Pools.emplace(std::string(name), Pool{}).first;
    it->second.m_IsListed = true;
    effect->OnAwake();
    it->second.m_Effects.emplace_back(effect);
}

ParticleProvider::Pool* ParticleProvider::FindListed(std::string_view name) {
    auto it = m_Pools.find(name);
    return it != m_Pools.end() && it->second.m_IsListed ? &it->second : nullptr;
}

ParticleEffect* ParticleProvider::GetParticleSystem(std::string_view particleName, int layer) {
    try {
        Pool* pool = FindListed(particleName);
        if (pool == nullptr) return nullptr;
        ParticleEffect* found = nullptr;
        // The effect found is not marked as taken. Until its user plays or reserves it, another
        // request for the name gets the same one.
        for (const Engine::Ref<ParticleEffect>& effect : pool->m_Effects) {
            if (!IsFree(effect)) continue;
            found = effect.get();
            break;
        }
        if (found == nullptr) {
            if (!pool->m_CanSteal) return nullptr;
            TRDetamsel::LogWarningFormat("Grid", NO_AVAILABLE_SYSTEM_WARNING_MSG_FORMAT, particleName);
            for (const Engine::Ref<ParticleEffect>& effect : pool->m_Effects) {
                ParticleEffect* candidate = effect.get();
                // The strict comparison keeps the earlier of equals: times of 1.2, 3.4 and 3.4
                // yield the second effect.
                if (candidate != nullptr && (found == nullptr || candidate->time() > found->time())) found = candidate;
            }
            if (found == nullptr) return nullptr;
            // The user is told before the emission stops and before the new user receives the
            // effect, so it can let go first.
            found->TriggerOnStolen();
            found->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
        }
        if (layer >= 0) Tamsel::Extensions::SceneNodeExtensions::SetLayer(found->gameObject(), layer, true);
        return found;
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        return nullptr;
    }
}

void ParticleProvider::ReturnParticleSystem(ParticleEffect* particleSystem, bool clearEmittedParticles) {
    if (particleSystem == nullptr) return;
    particleSystem->ResetEffect(clearEmittedParticles ? Engine::ParticleSystemStopBehavior::StopEmittingAndClear
                                                      : Engine::ParticleSystemStopBehavior::StopEmitting);
}

bool ParticleProvider::PlayParticle(std::string_view name, Engine::Vector3 position) {
    // Dropping the oldest record before adding keeps the list within its limit: at 64 it goes to
    // 63 and back to 64.
    if (m_Played.size() >= MAX_PLAYED_RECORDS) m_Played.erase(m_Played.begin());
    m_Played.push_back({std::string(name), position});
    ParticleEffect* effect = GetParticleSystem(name, -1);
    if (effect == nullptr) return false;
    effect->Play(true, position);
    return true;
}

const ParticleProvider::EffectList& ParticleProvider::Effects(std::string_view name) const {
    // Static, so the reference returned for an unknown or unlisted name stays valid after the
    // call.
    static const EffectList s_NoParticleEffects;
    auto it = m_Pools.find(name);
    return it != m_Pools.end() && it->second.m_IsListed ? it->second.m_Effects : s_NoParticleEffects;
}

}  // namespace Tamsel::Racing
