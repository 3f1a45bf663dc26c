// The turbo tunnel piece: it runs the tunnel's looping sequence (the fan
// spinning and coming back) from the moment the piece is set up, and drives
// its receivers, so the broken fan's fragments fly with the stage's time.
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
