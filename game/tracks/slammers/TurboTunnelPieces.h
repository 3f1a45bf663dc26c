// The turbo tunnel: a fan across the road that breaks into flying blades
// when the first car that may trigger it drives in. That car spins out
// (unless its invulnerability takes the hit); while broken the fan lets every
// other car through, until the tunnel's animation restores it. The tunnel's
// grid component plays its sequence and drives the fan's fragments with the
// stage's time.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "game/tracks/hazards/BreakablePieces.h"
#include "game/tracks/collision/CollisionReceiversComponent.h"

namespace Engine {
class Director;
}

namespace Tamsel::Racing {
class StatsModifiers;
}

namespace Tamsel::Racing::Grids::SpecialPieces {

/// The fan: a breakable receiver and a physics obstacle.
class TurboTunnelBreakableCollisionCollider : public BreakableCollider {
public:
    TurboTunnelBreakableCollisionCollider() { m_IsPhysicsObstacle = true; }

    /// The receiver's own test, a car on a path, and not spinning out already.
    bool CanTrigger(const VehicleBase* vehicle) const override;
    /// The base processing; a car that may trigger a whole fan breaks it from its position along its
    /// forward axis. An invulnerable car uses its invulnerability; any other one spins out, has the
    /// collision modifier added once and skids audibly.
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The tunnel's animation event: the fan whole again, ready to break.
    void RestoreBrokenFan() { RestoreBroken(); }

    const std::shared_ptr<StatsModifiers>& CollisionStatsModifier() const { return m_CollisionStatsModifier; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TurboTunnelBreakableCollisionCollider>& f);

private:
    std::shared_ptr<StatsModifiers> m_CollisionStatsModifier;
};

/// The tunnel's grid component: it initialises, updates and cleans up the piece's receivers (the fan's
/// fragments fly on the stage's time) and plays the tunnel's sequence once initialised.
class TurboTunnelGridObjectComponent : public CollisionReceiversComponent {
public:
    void Initialize(GridObject* gridObject) override;

    Engine::Director* TunnelSequence() const { return m_TunnelSequence.get(); }

    static void DescribeFields(Engine::FieldTable<TurboTunnelGridObjectComponent>& f);

private:
    Engine::Ref<Engine::Director> m_TunnelSequence;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
