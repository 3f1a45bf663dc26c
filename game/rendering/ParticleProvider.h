// The effects service's pools of particle effects, found by key.
// Stand-in: the pooled effects' templates, their warm-up and their return to the pool.
// It holds only what the clip-event particle triggers call: effects added
// under a key, and the first of a key that is not playing, moved to the
// layer asked for (-1 keeps its layer).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel::Racing {

class ParticleProvider {
public:
    void AddParticleSystem(std::string key, Engine::ParticleSystem* effect) {
        m_Effects[std::move(key)].emplace_back(effect);
    }

    /// A free effect of the key (none playing), or null.
    Engine::ParticleSystem* GetParticleSystem(std::string_view key, int layer) {
        auto it = m_Effects.find(std::string(key));
        if (it == m_Effects.end()) return nullptr;
        for (const Engine::Ref<Engine::ParticleSystem>& effect : it->second) {
            Engine::ParticleSystem* system = effect.get();
            if (system == nullptr || system->isPlaying()) continue;
            if (layer >= 0) system->gameObject()->setLayer(layer);
            return system;
        }
        return nullptr;
    }

private:
    std::map<std::string, std::vector<Engine::Ref<Engine::ParticleSystem>>, std::less<>> m_Effects;
};

}  // namespace Tamsel::Racing
