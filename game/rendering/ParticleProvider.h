// The effects service's pools of particle effects, found by key.
// Stand-in: handing out the effects' wrapper (ParticleEffect) and its terrain and paint kinds instead of the particle system.
// It holds pools filled with copies of an effect template (or effects added
// under a key by hand), the first effect of a key that is neither playing nor
// reserved by a user, moved to the layer asked for (-1 keeps its layer), or,
// when the pool may steal and none is free, the one that has played longest
// (its user told through OnEffectStolen, its emission stopped); its return
// (a wrapped effect back in its authored colour and placement),
// and playing an effect of a name at a position. Every such request is
// recorded with where, so that a headless scene and its tests can see which
// effects a frame asked for.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

/// One named pool, set up in the scene: copies of the template fill it.
struct sParticlePool {
    std::string ParticleName;
    Engine::Ref<Engine::GameObject> EffectTemplate;  // a template resource; none leaves the pool empty
    int PoolSize = 1;
    bool CanSteal = false;  // a request may take a playing effect when none is free

    static void DescribeFields(Engine::FieldTable<sParticlePool>& fields);
};

class ParticleProvider {
public:
    static constexpr std::string_view NO_AVAILABLE_SYSTEM_WARNING_MSG_FORMAT =
        "No free particle system {0}. Please increase pool size";

    void AddParticleSystem(std::string key, Engine::ParticleSystem* effect) {
        m_Effects[std::move(key)].emplace_back(effect);
    }

    /// Fills the pool with PoolSize copies of its template under `parent`,
    /// each resting (stopped); the copies of a template without a particle
    /// system, or of no template, are not pooled. A second pool of a name
    /// already set up is logged and left out: the first one stays.
    void AddParticlePool(const sParticlePool& pool, Engine::Transform* parent);
    /// Whether a busy pool of the key hands out its longest-playing effect.
    void SetCanSteal(std::string_view key, bool canSteal);

    /// A free effect of the key (neither playing nor reserved); else, when
    /// the pool may steal, the effect with the greatest playback time (the
    /// first of equal ones, reserved ones included), after a warning, its
    /// user told and its emission stopped; else null.
    Engine::ParticleSystem* GetParticleSystem(std::string_view key, int layer);
    /// Raised with an effect taken away from its user for another request.
    Tamsel::Event<Engine::ParticleSystem*>& OnEffectStolen() { return m_OnEffectStolen; }
    /// Takes an effect back: stopped (its particles cleared on request), no
    /// longer reserved, and under the pools' node again when it came from a pool.
    void ReturnParticleSystem(Engine::ParticleSystem* effect, bool clearEmittedParticles);
    /// A reserved effect stays with its user and is never handed out.
    void SetReserved(Engine::ParticleSystem* effect, bool reserved);
    bool IsReserved(const Engine::ParticleSystem* effect) const;

    struct PlayedParticle {
        std::string m_Name;
        Engine::Vector3 m_Position;
    };

    /// Plays a free effect of the name with its children at the position,
    /// keeping its rotation and scale; false when none is free. The request
    /// is recorded either way.
    bool PlayParticle(std::string_view name, Engine::Vector3 position);

    const std::vector<PlayedParticle>& PlayedParticles() const { return m_Played; }
    /// The effects of a key, in the order they were added.
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& Effects(std::string_view key) const;

private:
    std::map<std::string, std::vector<Engine::Ref<Engine::ParticleSystem>>, std::less<>> m_Effects;
    std::vector<PlayedParticle> m_Played;
    std::vector<const Engine::ParticleSystem*> m_Reserved;
    std::map<std::string, bool, std::less<>> m_CanSteal;  // the pools set up, with their stealing flag
    Tamsel::Event<Engine::ParticleSystem*> m_OnEffectStolen;
    Engine::Ref<Engine::Transform> m_PoolParent;  // where the pools' copies live
};

}  // namespace Tamsel::Racing
