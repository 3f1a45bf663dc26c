// The effects service's pools of particle effects, found by key.
// Stand-in: the pooled effects' templates, their warm-up, their playback and their return to the pool.
// It holds only what its callers use: effects added under a key, and the
// first of a key that is not playing, moved to the layer asked for (-1 keeps
// its layer); and a record of the effects asked to play by name at a
// position, so that a headless scene and its tests can see which effects a
// frame started.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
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

    struct PlayedParticle {
        std::string m_Name;
        Engine::Vector3 m_Position;
    };

    /// Plays the named effect with its children at the position; true when
    /// the pool has such an effect (every name, in this stand-in).
    bool PlayParticle(std::string_view name, Engine::Vector3 position) {
        m_Played.push_back({std::string(name), position});
        return true;
    }

    const std::vector<PlayedParticle>& PlayedParticles() const { return m_Played; }

private:
    std::map<std::string, std::vector<Engine::Ref<Engine::ParticleSystem>>, std::less<>> m_Effects;
    std::vector<PlayedParticle> m_Played;
};

}  // namespace Tamsel::Racing
