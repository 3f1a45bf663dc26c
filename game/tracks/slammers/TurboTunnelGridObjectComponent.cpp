/*
 * Starts the tunnel's sequence as part of the piece's initialisation; a piece without a sequence
 * is set up all the same.
 */
#include "game/tracks/slammers/TurboTunnelGridObjectComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void TurboTunnelGridObjectComponent::Initialize(GridObject* gridObject) {
    // The base goes first, so the receivers are ready before the sequence plays.
    CollisionReceiversComponent::Initialize(gridObject);
    if (Engine::Director* sequence = m_TunnelSequence.get()) sequence->Play();
}

void TurboTunnelGridObjectComponent::DescribeFields(Engine::FieldTable<TurboTunnelGridObjectComponent>& f) {
    f.Field("m_TunnelSequence", &TurboTunnelGridObjectComponent::m_TunnelSequence);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
