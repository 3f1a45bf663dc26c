/*
 * Enters the hazard and breakable-wall classes in the engine's type registry, each under a fixed
 * string name and with its base class. The animation state types go in first, because a stalactite
 * depends on their state reports to hang its tip again. A hazard class that documents should be
 * able to name needs its own entry here.
 */
#include "game/tracks/hazards/TrackHazardTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/animation/AnimationStateTypes.h"
#include "game/tracks/hazards/AnimatorTriggerEventComponent.h"
#include "game/tracks/hazards/AvalancheBall.h"
#include "game/tracks/hazards/AvalancheSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/BaseSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/BreakablePiece.h"
#include "game/tracks/hazards/BreakablePiecesCollider.h"
#include "game/tracks/hazards/BreakablePiecesController.h"
#include "game/tracks/hazards/BreakablePiecesData.h"
#include "game/tracks/hazards/HazardSupport.h"
#include "game/tracks/hazards/NoSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/SpinoutCollider.h"
#include "game/tracks/hazards/Stalactite.h"
#include "game/tracks/hazards/StalactiteRowEventComponent.h"

namespace Tamsel::Rallux {

void RegisterTrackHazardTypes() {
    using Engine::TypeRegistry;
    using Racing::CollisionCastReceiver;
    // The stalactite's animator reports its idle state through the game's state behaviour.
    KOVA::Animation::RegisterAnimationStateTypes();
    // The names are plain strings, not derived from the C++ types, so renaming a class leaves them
    // alone, while changing a string breaks the documents that use it. This entry is a data asset;
    // the other breakable types are behaviours or receivers.
    TypeRegistry::Register<Racing::BreakablePiecesData, Engine::DataAsset>("Tamsel.Racing.BreakablePiecesData");
    TypeRegistry::Register<Racing::BreakablePiece, Engine::Behaviour>("Tamsel.Racing.BreakablePiece");
    TypeRegistry::Register<Racing::BreakablePiecesController, Engine::Behaviour>(
        "Tamsel.Racing.BreakablePiecesController");
    TypeRegistry::Register<Racing::BreakablePiecesCollider, CollisionCastReceiver>(
        "Tamsel.Racing.BreakablePiecesCollider");
    TypeRegistry::Register<SpinoutCollider, CollisionCastReceiver>("Tamsel.Rallux.SpinoutCollider");
    TypeRegistry::Register<AnimatorTriggerEventComponent, HazardEventComponent>(
        "Tamsel.Rallux.AnimatorTriggerEventComponent");
    // The ball is a plain behaviour, not a receiver: it holds a reference to a separate receiver
    // and listens to its collisions.
    TypeRegistry::Register<AvalancheBall, Engine::Behaviour>("Tamsel.Rallux.AvalancheBall");
    TypeRegistry::Register<BaseSpawnObjectTrackAttachedComponent, HazardEventComponent>(
        "Tamsel.Rallux.BaseSpawnObjectTrackAttachedComponent");
    // The base given here is the spawning component, not HazardEventComponent, which matches the
    // class's real parent and the spawn fields it inherits.
    TypeRegistry::Register<AvalancheSpawnObjectTrackAttachedComponent, BaseSpawnObjectTrackAttachedComponent>(
        "Tamsel.Rallux.AvalancheSpawnObjectTrackAttachedComponent");
    TypeRegistry::Register<NoSpawnObjectTrackAttachedComponent, HazardEventComponent>(
        "Tamsel.Rallux.NoSpawnObjectTrackAttachedComponent");
    TypeRegistry::Register<Stalactite, Engine::Behaviour>("Tamsel.Rallux.Stalactite");
    TypeRegistry::Register<StalactiteRowEventComponent, HazardEventComponent>(
        "Tamsel.Rallux.StalactiteRowEventComponent");
}

}  // namespace Tamsel::Rallux
