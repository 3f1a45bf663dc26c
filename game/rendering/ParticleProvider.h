// The effects service's pools of particle effects, found by name. Each pool
// is filled with woken copies of an effect template (or effects added under
// a name by hand); a request gets the first effect of the name that is
// neither playing nor reserved by a user, moved to the layer asked for (-1
// keeps its layer), or, when the pool may steal and none is free, the one
// that has played longest (its user told through the effect's OnStolen, its
// emission stopped). A returned effect is reset for its next user: stopped,
// back under its pool's node in its authored colour. Playing an effect of a
// name at a position is recorded with where, so that a headless scene and
// its tests can see which effects a frame asked for.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class ParticleEffect;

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
    using EffectList = std::vector<Engine::Ref<ParticleEffect>>;

    static constexpr std::string_view NO_AVAILABLE_SYSTEM_WARNING_MSG_FORMAT =
        "No free particle system {0}. Please increase pool size";

    /// Sets up the pools in order, under `parent`: a pool's copies are made
    /// (or its oldest destroyed) until it holds its size, each woken and
    /// resting (stopped), and its list stays across set-ups. A copy without
    /// the effect wrapper is given one that keeps its system's own emission
    /// rate as its base; a template without a particle system fills nothing.
    /// A pool named like one before it in the list is logged and left out:
    /// the first one stays.
    void Initialize(const std::vector<sParticlePool>& pools, Engine::Transform* parent);
    /// Forgets the pools; their effects stay where they are, and a later
    /// Initialize takes up their lists again.
    void CleanUp();

    /// Sets up one more pool as Initialize does; one of a name set up
    /// already is logged and left out.
    void AddParticlePool(const sParticlePool& pool, Engine::Transform* parent);
    /// Adds a woken effect to the pool of the name (made, not stealing, when
    /// there is none).
    void AddParticleEffect(std::string_view name, ParticleEffect* effect);

    /// A free effect of the name (neither playing nor reserved); else, when
    /// the pool may steal, the effect with the greatest playback time (the
    /// first of equal ones, reserved ones included), after a warning, its
    /// user told and its emission stopped; else null.
    ParticleEffect* GetParticleSystem(std::string_view particleName, int layer);
    /// Resets an effect for its next user: stopped (its particles cleared on
    /// request, else left to finish), in its authored colour under its
    /// pool's node. A reserved effect stays reserved until its user says.
    void ReturnParticleSystem(ParticleEffect* particleSystem, bool clearEmittedParticles);

    struct PlayedParticle {
        std::string m_Name;
        Engine::Vector3 m_Position;
    };

    /// Plays a free effect of the name with its children at the position,
    /// keeping its rotation and scale; false when none is free. The request
    /// is recorded either way.
    bool PlayParticle(std::string_view name, Engine::Vector3 position);

    /// How many of the latest requests are kept: the record stays this small
    /// however long the scene runs.
    static constexpr std::size_t MAX_PLAYED_RECORDS = 64;
    /// The latest requests to play, oldest first (at most MAX_PLAYED_RECORDS).
    const std::vector<PlayedParticle>& PlayedParticles() const { return m_Played; }
    /// The effects of a pool set up now, in the order they were made.
    const EffectList& Effects(std::string_view name) const;

private:
    struct Pool {
        EffectList m_Effects;
        bool m_CanSteal = false;
        bool m_IsListed = false;  // set up since the last clean-up
    };

    Pool* FindListed(std::string_view name);
    void SetUpPool(const sParticlePool& pool, Engine::Transform* parent);

    std::map<std::string, Pool, std::less<>> m_Pools;  // by name, never by its hash
    std::vector<PlayedParticle> m_Played;
};

}  // namespace Tamsel::Racing
