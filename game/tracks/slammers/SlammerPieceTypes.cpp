/*
 * Enters the slammer types in the type registry, each with its C++ class, its base class and a
 * full dotted name. The animation listeners are registered as plain behaviours, while the grid
 * components, the road piece and the breakable collider name more specific bases.
 */
#include "game/tracks/slammers/SlammerPieceTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/tracks/slammers/AbominableSnowmanAnimationListener.h"
#include "game/tracks/slammers/OctopusGridObjectComponent.h"
#include "game/tracks/slammers/OctopusSlammerAnimationListener.h"
#include "game/tracks/slammers/OctopusSlammerAnimationListenerBuilderMode.h"
#include "game/tracks/slammers/ScorpionSpinAnimationListener.h"
#include "game/tracks/slammers/TriceratopsAnimationListener.h"
#include "game/tracks/slammers/TriceratopsTrackPiece.h"
#include "game/tracks/slammers/TurboTunnelBreakableCollisionCollider.h"
#include "game/tracks/slammers/TurboTunnelGridObjectComponent.h"

namespace Tamsel::Racing {

void RegisterSlammerPieceTypes() {
    using Engine::TypeRegistry;
    namespace Special = Grids::SpecialPieces;
    // Each name is this prefix plus the class name, as in
    // "Tamsel.Racing.Grids.SpecialPieces.TriceratopsTrackPiece". The strings are written out by
    // hand, so renaming a C++ class does not change them, and changing a string breaks its match
    // with the documents.
    const std::string prefix = "Tamsel.Racing.Grids.SpecialPieces.";

    TypeRegistry::Register<Special::OctopusSlammerAnimationListener, Engine::Behaviour>(
        prefix + "OctopusSlammerAnimationListener");
    // The builder's listener has a name of its own because it is a separate class, not a mode of
    // the race listener.
    TypeRegistry::Register<Special::OctopusSlammerAnimationListenerBuilderMode, Engine::Behaviour>(
        prefix + "OctopusSlammerAnimationListenerBuilderMode");
    TypeRegistry::Register<Special::OctopusGridObjectComponent, GridObjectComponent>(prefix +
                                                                                     "OctopusGridObjectComponent");
    TypeRegistry::Register<Special::TriceratopsAnimationListener, Engine::Behaviour>(prefix +
                                                                                     "TriceratopsAnimationListener");
    // The base is the general road piece, which this function does not register itself.
    TypeRegistry::Register<Special::TriceratopsTrackPiece, TrackPieceComponent>(prefix + "TriceratopsTrackPiece");
    TypeRegistry::Register<Special::ScorpionSpinAnimationListener, Engine::Behaviour>(prefix +
                                                                                      "ScorpionSpinAnimationListener");
    TypeRegistry::Register<Special::AbominableSnowmanAnimationListener, Engine::Behaviour>(
        prefix + "AbominableSnowmanAnimationListener");
    TypeRegistry::Register<Special::TurboTunnelBreakableCollisionCollider, BreakablePiecesCollider>(
        prefix + "TurboTunnelBreakableCollisionCollider");
    // Unlike the octopus's grid component, this one is registered with CollisionReceiversComponent
    // as its base.
    TypeRegistry::Register<Special::TurboTunnelGridObjectComponent, CollisionReceiversComponent>(
        prefix + "TurboTunnelGridObjectComponent");
}

}  // namespace Tamsel::Racing
