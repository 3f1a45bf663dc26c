#include "game/tracks/slammers/SlammerPieceTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/tracks/slammers/SlammerPieces.h"
#include "game/tracks/slammers/TurboTunnelPieces.h"

namespace Tamsel::Racing {

void RegisterSlammerPieceTypes() {
    using Engine::TypeRegistry;
    namespace Special = Grids::SpecialPieces;
    const std::string prefix = "Tamsel.Racing.Grids.SpecialPieces.";

    TypeRegistry::Register<Special::OctopusSlammerAnimationListener, Engine::Behaviour>(
        prefix + "OctopusSlammerAnimationListener");
    TypeRegistry::Register<Special::OctopusSlammerAnimationListenerBuilderMode, Engine::Behaviour>(
        prefix + "OctopusSlammerAnimationListenerBuilderMode");
    TypeRegistry::Register<Special::OctopusGridObjectComponent, GridObjectComponent>(prefix +
                                                                                     "OctopusGridObjectComponent");
    TypeRegistry::Register<Special::TriceratopsAnimationListener, Engine::Behaviour>(prefix +
                                                                                     "TriceratopsAnimationListener");
    TypeRegistry::Register<Special::TriceratopsTrackPiece, TrackPieceComponent>(prefix + "TriceratopsTrackPiece");
    TypeRegistry::Register<Special::ScorpionSpinAnimationListener, Engine::Behaviour>(prefix +
                                                                                      "ScorpionSpinAnimationListener");
    TypeRegistry::Register<Special::AbominableSnowmanAnimationListener, Engine::Behaviour>(
        prefix + "AbominableSnowmanAnimationListener");
    TypeRegistry::Register<Special::TurboTunnelBreakableCollisionCollider, BreakableCollider>(
        prefix + "TurboTunnelBreakableCollisionCollider");
    TypeRegistry::Register<Special::TurboTunnelGridObjectComponent, CollisionReceiversComponent>(
        prefix + "TurboTunnelGridObjectComponent");
}

}  // namespace Tamsel::Racing
