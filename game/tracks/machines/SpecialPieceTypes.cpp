/*
 * Binds the special pieces' C++ classes to the string names they are looked up by, giving the
 * registry the base class of each one as well. One function does all the work, going family by
 * family: shared machine bases, catapult, gorilla, alligator, grid object components and animation
 * event hooks. Within a family a base is registered ahead of the classes derived from it. The
 * source also holds the field description of the timed state template, next to the registrations
 * that need it.
 */
#include "game/tracks/machines/SpecialPieceTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/motion/SequenceAsset.h"
#include "game/tracks/machines/AlligatorTripleLoop.h"
#include "game/tracks/machines/AnimationTriggerMachineState.h"
#include "game/tracks/machines/CatapultCollider.h"
#include "game/tracks/machines/CatapultMachineContext.h"
#include "game/tracks/machines/CatapultMachineState.h"
#include "game/tracks/machines/CrossroadWallComponent.h"
#include "game/tracks/machines/GorillaCatapult.h"
#include "game/tracks/machines/JumpCollider.h"
#include "game/tracks/machines/RotateObjectGridObjectComponent.h"
#include "game/tracks/machines/SpecialPieceAnimationEvents.h"
#include "game/tracks/machines/TurnkickerBoostComponent.h"
#include "game/tracks/machines/YetiJumpGridObjectComponent.h"
#include "game/tracks/machines/ZipperBoostComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

// The body of this template member sits in a source file, so code elsewhere that includes just the
// header cannot instantiate it. A timed family registered from another source file would end in a
// missing symbol at link time, unless this body moves to a header or is explicitly instantiated
// here.
template <typename StateBase>
void TimedStateOf<StateBase>::DescribeFields(Engine::FieldTable<TimedStateOf>& fields) {
    // The duration alone is described. The countdown is running state that StartState sets again
    // from this value, so it has no place among the fields.
    fields.Field("m_StateDuration", &TimedStateOf::m_StateDuration);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces

namespace Tamsel::Racing {

// The second template argument names the direct C++ base, not the root of the family. When a class
// changes its parent, change the argument here too, and keep the parent's registration above it.
void RegisterSpecialPieceTypes() {
    using Engine::TypeRegistry;
    namespace Special = Grids::SpecialPieces;
    namespace Gorilla = Grids::SpecialPieces::GorillaCatapult;
    namespace Alligator = Grids::SpecialPieces::AlligatorTripleLoop;
    // This is a plain character pointer, so the calls below wrap it in std::string before
    // appending; adding two literals with + would not compile.
    constexpr auto kSpecial = "Tamsel.Racing.Grids.SpecialPieces.";

    // The machines' bases, so that their fields read wherever the road's types are registered (the game
    // framework registers them under the same names; a second registration only confirms the name).
    TypeRegistry::Register<MachineContext, Engine::Behaviour>("Tamsel.Racing.MachineContext");
    TypeRegistry::Register<MachineState, Engine::Behaviour>("Tamsel.Racing.MachineState");
    // Unlike the two names above, this one has no "Racing" part. It has to stay equal to the name
    // the game framework registers, or the same type would be given two names.
    TypeRegistry::Register<TimedMachineState, MachineState>("Tamsel.TimedMachineState");

    TypeRegistry::Register<Special::JumpCollider, CollisionCastReceiver>(std::string(kSpecial) + "JumpCollider");
    TypeRegistry::Register<Special::CatapultCollider, CollisionCastReceiver>(std::string(kSpecial) +
                                                                             "CatapultCollider");
    TypeRegistry::Register<Special::CatapultMachineContext, MachineContext>(std::string(kSpecial) +
                                                                            "CatapultMachineContext");
    TypeRegistry::Register<Special::AnimationTriggerMachineState, TimedMachineState>(std::string(kSpecial) +
                                                                                     "AnimationTriggerMachineState");
    // The chain here is CatapultMachineState, AnimationTriggerMachineState, TimedMachineState,
    // MachineState, so the catapult's state has the timed state's countdown among its bases.
    TypeRegistry::Register<Special::CatapultMachineState, Special::AnimationTriggerMachineState>(
        std::string(kSpecial) + "CatapultMachineState");

    // The prefix ends in a dot, so adding a class name gives the full name, such as
    // "Tamsel.Racing.Grids.SpecialPieces.GorillaCatapult.GorillaCatapultSmash".
    const std::string gorilla = std::string(kSpecial) + "GorillaCatapult.";
    TypeRegistry::Register<Gorilla::GorillaCatapultCollider, CrushingCollider>(gorilla + "GorillaCatapultCollider");
    TypeRegistry::Register<Gorilla::GorillaCatapultContext, MachineContext>(gorilla + "GorillaCatapultContext");
    TypeRegistry::Register<Gorilla::GorillaCatapultState, MachineState>(gorilla + "GorillaCatapultState");
    // The gorilla's state base derives straight from MachineState, so timing enters the family at
    // this class. The seven phases below, from initialization to lift idle, name it as their base
    // and not TimedMachineState.
    TypeRegistry::Register<Gorilla::GorillaCatapultTimerState, Gorilla::GorillaCatapultState>(
        gorilla + "GorillaCatapultTimerState");
    TypeRegistry::Register<Gorilla::GorillaCatapultInitialization, Gorilla::GorillaCatapultTimerState>(
        gorilla + "GorillaCatapultInitialization");
    TypeRegistry::Register<Gorilla::GorillaCatapultSmashAnticipation, Gorilla::GorillaCatapultTimerState>(
        gorilla + "GorillaCatapultSmashAnticipation");
    TypeRegistry::Register<Gorilla::GorillaCatapultSmash, Gorilla::GorillaCatapultTimerState>(gorilla +
                                                                                              "GorillaCatapultSmash");
    TypeRegistry::Register<Gorilla::GorillaCatapultSmashIdle, Gorilla::GorillaCatapultTimerState>(
        gorilla + "GorillaCatapultSmashIdle");
    TypeRegistry::Register<Gorilla::GorillaCatapultLiftAnticipation, Gorilla::GorillaCatapultTimerState>(
        gorilla + "GorillaCatapultLiftAnticipation");
    TypeRegistry::Register<Gorilla::GorillaCatapultLift, Gorilla::GorillaCatapultTimerState>(gorilla +
                                                                                             "GorillaCatapultLift");
    TypeRegistry::Register<Gorilla::GorillaCatapultLiftIdle, Gorilla::GorillaCatapultTimerState>(
        gorilla + "GorillaCatapultLiftIdle");
    // The listener is a plain behaviour and no state of the machine, hence the different base.
    TypeRegistry::Register<Gorilla::GorillaCatapultAnimationListener, Engine::Behaviour>(
        gorilla + "GorillaCatapultAnimationListener");

    const std::string alligator = std::string(kSpecial) + "AlligatorTripleLoop.";
    TypeRegistry::Register<Alligator::AlligatorTripleLoopContext, MachineContext>(alligator +
                                                                                  "AlligatorTripleLoopContext");
    TypeRegistry::Register<Alligator::AlligatorTripleLoopState, MachineState>(alligator + "AlligatorTripleLoopState");
    TypeRegistry::Register<Alligator::AlligatorTripleLoopTimerState, Alligator::AlligatorTripleLoopState>(
        alligator + "AlligatorTripleLoopTimerState");
    // The alligator has one layer more than the gorilla: the anticipation, chomp and return states
    // derive from this timeline state, which itself derives from the timer state.
    TypeRegistry::Register<Alligator::AlligatorTripleLoopTimelineState, Alligator::AlligatorTripleLoopTimerState>(
        alligator + "AlligatorTripleLoopTimelineState");
    // Idle skips the timeline layer and takes the timer state directly as its base.
    TypeRegistry::Register<Alligator::AlligatorTripleLoopIdleState, Alligator::AlligatorTripleLoopTimerState>(
        alligator + "AlligatorTripleLoopIdleState");
    TypeRegistry::Register<Alligator::AlligatorTripleLoopAnticipationState,
                           Alligator::AlligatorTripleLoopTimelineState>(alligator +
                                                                        "AlligatorTripleLoopAnticipationState");
    TypeRegistry::Register<Alligator::AlligatorTripleLoopChompState, Alligator::AlligatorTripleLoopTimelineState>(
        alligator + "AlligatorTripleLoopChompState");
    TypeRegistry::Register<Alligator::AlligatorTripleLoopReturnToIdleState,
                           Alligator::AlligatorTripleLoopTimelineState>(alligator +
                                                                        "AlligatorTripleLoopReturnToIdleState");

    // The grid object components live in Tamsel::Racing itself, so their names are written out
    // without the special pieces' prefix.
    TypeRegistry::Register<RotateObjectGridObjectComponent, GridObjectComponent>(
        "Tamsel.Racing.RotateObjectGridObjectComponent");
    // The yeti's base is the rotating component registered just above, not GridObjectComponent, as
    // its Initialize runs that class's set-up first.
    TypeRegistry::Register<YetiJumpGridObjectComponent, RotateObjectGridObjectComponent>(
        "Tamsel.Racing.YetiJumpGridObjectComponent");
    TypeRegistry::Register<CrossroadWallComponent, GridObjectComponent>("Tamsel.Racing.CrossroadWallComponent");
    TypeRegistry::Register<TurnkickerBoostComponent, GridObjectComponent>("Tamsel.Racing.TurnkickerBoostComponent");
    TypeRegistry::Register<ZipperBoostComponent, GridObjectComponent>("Tamsel.Racing.ZipperBoostComponent");

    // The two event classes each sit in a namespace of their own, and that namespace is part of
    // the name.
    TypeRegistry::Register<Special::TrackTurbines::TrackTurbineEvents, Engine::Behaviour>(
        std::string(kSpecial) + "TrackTurbines.TrackTurbineEvents");
    TypeRegistry::Register<Special::SpiderLair::SpiderLairEvents, Engine::Behaviour>(std::string(kSpecial) +
                                                                                     "SpiderLair.SpiderLairEvents");
}

}  // namespace Tamsel::Racing
