// The turbo tunnel piece: its ring starts turning, in a looping sequence, as
// soon as the piece is set up, and it drives the piece's receivers, so a
// broken fan's fragments fly with the stage's time.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/collision/CollisionReceiversComponent.h"

namespace Engine {
class Director;
}  // namespace Engine

namespace Tamsel::Racing::Grids::SpecialPieces {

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
