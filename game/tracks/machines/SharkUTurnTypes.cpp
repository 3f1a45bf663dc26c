// The shark U-turn's field tables and type names.
#include "game/tracks/machines/SharkUTurnTypes.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "game/framework/animation/AnimatorStateMachineBehavior.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/machines/SharkUTurn.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces::SharkUTurn {

// The quoted names are the ones the table knows the fields by, apart from the members' own names.
// The duplicated wave material and its amplitude are not listed, because Initialize fills them at
// run time from the renderers' material.
void SharkUTurnIdleAnimation::DescribeFields(Engine::FieldTable<SharkUTurnIdleAnimation>& f) {
    f.Field("m_RightWaveDirection", &SharkUTurnIdleAnimation::m_RightWaveDirection);
    f.Field("m_LeftWaveDirection", &SharkUTurnIdleAnimation::m_LeftWaveDirection);
    f.Field("m_WaveRenderers", &SharkUTurnIdleAnimation::m_WaveRenderers);
}

// These are the links a shark is built with. The tray mark, the road duplicate, the reopen-mouth
// behaviour and the followed race are worked out by Initialize, so they have no place in the
// table.
void SharkUTurnContext::DescribeFields(Engine::FieldTable<SharkUTurnContext>& f) {
    f.Field("m_SharkAnimator", &SharkUTurnContext::m_SharkAnimator);
    f.Field("m_StarBlinkFX", &SharkUTurnContext::m_StarBlinkFX);
    f.Field("m_TrackRenderers", &SharkUTurnContext::m_TrackRenderers);
    f.Field("m_CollisionCastReceivers", &SharkUTurnContext::m_CollisionCastReceivers);
    f.Field("m_IdleAnimation", &SharkUTurnContext::m_IdleAnimation);
}

// The id is held as a plain string, not as an eSharkUTurnID, and StateID() returns it as it
// stands.
void SharkUTurnState::DescribeFields(Engine::FieldTable<SharkUTurnState>& f) {
    f.Field("m_SharkUTurnStateID", &SharkUTurnState::m_SharkUTurnStateID);
}

// The shark's place across the road is content, but the delay it leads to is not: that also
// depends on the race's direction through the piece, so it is chosen at run time.
void SharkUTurnInitialization::DescribeFields(Engine::FieldTable<SharkUTurnInitialization>& f) {
    f.Field("m_TrackPieceComponent", &SharkUTurnInitialization::m_TrackPieceComponent);
    f.Field("m_SharkPosition", &SharkUTurnInitialization::m_SharkPosition);
    f.Field("m_WaterTrackMaterial", &SharkUTurnInitialization::m_WaterTrackMaterial);
}

void SharkUTurnIdle::DescribeFields(Engine::FieldTable<SharkUTurnIdle>& f) {
    f.Field("m_IdleDuration", &SharkUTurnIdle::m_IdleDuration);
}

// This is a lower bound, 0.3 by default: the state goes on after it until the stars have died out.
void SharkUTurnWarning::DescribeFields(Engine::FieldTable<SharkUTurnWarning>& f) {
    f.Field("m_WarningDuration", &SharkUTurnWarning::m_WarningDuration);
}

// The mouth's receivers stay on for the whole state, so a longer duration (1.5 by default) also
// lengthens the time in which the shark can hit.
void SharkUTurnChomp::DescribeFields(Engine::FieldTable<SharkUTurnChomp>& f) {
    f.Field("m_StateDuration", &SharkUTurnChomp::m_StateDuration);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces::SharkUTurn

namespace Tamsel::Racing {

void RegisterSharkUTurnTypes() {
    using Engine::TypeRegistry;
    namespace Shark = Grids::SpecialPieces::SharkUTurn;
    // The full names are joined from this prefix and the class name, and have to match the names
    // documents use.
    const std::string shark = "Tamsel.Racing.Grids.SpecialPieces.SharkUTurn.";

    // The state behaviour the sharks' animator controller carries, so that the controller reads wherever the
    // road's types are registered (the game framework registers it under the same name; a second
    // registration only confirms the name). The special pieces' types register the machine bases.
    TypeRegistry::Register<AnimatorStateMachineBehavior, Engine::StateMachineBehaviour>(
        "Tamsel.Racing.AnimatorStateMachineBehavior");

    TypeRegistry::Register<Shark::SharkUTurnIdleAnimation, Engine::Behaviour>(shark + "SharkUTurnIdleAnimation");
    TypeRegistry::Register<Shark::SharkUTurnContext, MachineContext>(shark + "SharkUTurnContext");
    // The second template argument names the base. The five states below name this type, which
    // carries the state id's field, and it is registered ahead of them.
    TypeRegistry::Register<Shark::SharkUTurnState, MachineState>(shark + "SharkUTurnState");
    TypeRegistry::Register<Shark::SharkUTurnInitialization, Shark::SharkUTurnState>(shark + "SharkUTurnInitialization");
    TypeRegistry::Register<Shark::SharkUTurnIdle, Shark::SharkUTurnState>(shark + "SharkUTurnIdle");
    TypeRegistry::Register<Shark::SharkUTurnWarning, Shark::SharkUTurnState>(shark + "SharkUTurnWarning");
    TypeRegistry::Register<Shark::SharkUTurnChomp, Shark::SharkUTurnState>(shark + "SharkUTurnChomp");
    // This state's own table is empty, as its length comes from the animator and not from a
    // duration.
    TypeRegistry::Register<Shark::SharkUTurnReopenMouth, Shark::SharkUTurnState>(shark + "SharkUTurnReopenMouth");
}

}  // namespace Tamsel::Racing
