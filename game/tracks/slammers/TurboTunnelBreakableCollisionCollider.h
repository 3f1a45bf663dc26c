// The turbo tunnel's fan: a car driving into it smashes it and spins out with
// a slowdown and a blade sound, unless it is invulnerable; a car already
// spinning out passes. The fan's own animation makes it whole again.
#pragma once

#include <memory>

#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/hazards/BreakablePiecesCollider.h"

namespace Tamsel::Racing {
class StatsModifiers;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::SpecialPieces {

/// The fan: a breakable receiver and a physics obstacle.
class TurboTunnelBreakableCollisionCollider : public BreakablePiecesCollider {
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

}  // namespace Tamsel::Racing::Grids::SpecialPieces
