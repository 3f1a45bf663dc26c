// Plays a named pooled particle effect at anchors of a grid object. With
// reserving on, one effect per anchor is taken from the scene's effects pool,
// kept attached to its anchor and played where it is; without, each play
// takes free effects from the pool and fires them once at the anchors. The
// effects player of the visual effects derives from it.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/ParticleSystem.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {
class ParticleEffect;
class ParticleProvider;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::Component {

class ParticleSystemComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;

    /// Plays the reserved effects, or fires free ones once at the anchors.
    virtual void Play();
    /// Stops the reserved effects; without reserving they go back to the pool.
    virtual void Stop(Engine::ParticleSystemStopBehavior stopBehavior);

    /// Adds an anchor that is not null and not listed yet.
    void AddParticleAnchor(Engine::Transform* anchor);
    void AddParticleAnchor(const std::vector<Engine::Transform*>& anchors);
    void RemoveParticleAnchor(Engine::Transform* anchor);
    void RemoveParticleAnchor(const std::vector<Engine::Transform*>& anchors);

    /// The reserved effects (reserved first when due).
    const std::vector<Engine::Ref<ParticleEffect>>& LoadedSystems();
    /// A reserved effect is playing.
    bool IsPlaying() const;

    const std::string& SystemToLoad() const { return m_SystemToLoad; }
    void SetSystemToLoad(std::string name) { m_SystemToLoad = std::move(name); }
    bool PlayOnStart() const { return m_PlayOnStart; }
    void SetPlayOnStart(bool value) { m_PlayOnStart = value; }
    bool ReserveSystems() const { return m_ReserveSystems; }
    void SetReserveSystems(bool value) { m_ReserveSystems = value; }
    const std::vector<Engine::Ref<Engine::Transform>>& Anchors() const { return m_Anchors; }

    static void DescribeFields(Engine::FieldTable<ParticleSystemComponent>& fields);

protected:
    /// The scene's effects pool, or null outside a scene with an effects service.
    static ParticleProvider* Provider();
    /// Reserves one effect per anchor when reserving is on, a name is set and
    /// the reserved count differs from the anchor count.
    void ReserveParticlesIfDue();
    /// Gives every reserved effect back to the pool with its particles
    /// cleared, no longer reserved.
    void ReleaseParticles();

private:
    std::string m_SystemToLoad;
    bool m_PlayOnStart = true;
    bool m_ReserveSystems = false;
    std::vector<Engine::Ref<Engine::Transform>> m_Anchors;
    std::vector<Engine::Ref<ParticleEffect>> m_LoadedSystems;  // the reserved effects
};

}  // namespace Tamsel::Racing::Grids::Component
