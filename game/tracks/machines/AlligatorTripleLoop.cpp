/*
 * Gates an alligator's machine on the scene and the race path, then layers effects onto its
 * states. StartContext asks CanStartInScene and runs the base start only on a yes, so a refused
 * alligator stays still until something calls StartContext again. Each StartState here calls its
 * base first: the timed start, then the sequence, then, for the chomp, the star blink fetched from
 * the context.
 */
#include "game/tracks/machines/AlligatorTripleLoop.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing::Grids::SpecialPieces::AlligatorTripleLoop {

void AlligatorTripleLoopContext::StartContext() {
    if (CanStartInScene()) MachineContext::StartContext();
}

// Missing data counts differently on each side of the mode test: no scene context allows the
// start, but once racing, a missing path or loop piece refuses it.
bool AlligatorTripleLoopContext::CanStartInScene() const {
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    const GameSceneContext* scene = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
    if (scene == nullptr || !scene->IsRacingMode()) return true;

    const auto* configuration = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* racePath = configuration != nullptr ? configuration->ValidRacePath() : nullptr;
    const TrackPieceComponent* loop = m_TrackPieceComponent.get();
    if (racePath == nullptr || loop == nullptr) return false;
    const auto& pieces = racePath->TracksInPath();
    // Finds the first occurrence only, so a loop listed twice on the path is judged by its earlier
    // entry.
    const auto found = std::find(pieces.begin(), pieces.end(), loop);
    if (found == pieces.end()) return false;
    // Comes after the path search, so skipping the check still needs the loop to be on the race
    // path.
    if (m_SkipStartCheck) return true;
    // A loop first on the race path has no piece the racers come from.
    if (found == pieces.begin()) return false;
    // On a path of A, loop, B, found is at index 1 and A is compared: the alligator whose
    // connection is A starts, one whose connection is B does not. The test above keeps found - 1
    // inside the list.
    return (found - 1)->get() == loop->GetTrackPieceConnection(m_IsStartAlligator);
}

void AlligatorTripleLoopContext::SetTrackPieceComponent(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }

void AlligatorTripleLoopContext::DescribeFields(Engine::FieldTable<AlligatorTripleLoopContext>& f) {
    f.Field("m_StarBlinkFX", &AlligatorTripleLoopContext::m_StarBlinkFX);
    f.Field("m_TrackPieceComponent", &AlligatorTripleLoopContext::m_TrackPieceComponent);
    f.Field("m_IsStartAlligator", &AlligatorTripleLoopContext::m_IsStartAlligator);
    f.Field("m_SkipStartCheck", &AlligatorTripleLoopContext::m_SkipStartCheck);
}

AlligatorTripleLoopContext* AlligatorTripleLoopState::CurrentAlligatorTripleLoopContext() const {
    // Null when the machine runs under another kind of context, so callers test the result.
    return dynamic_cast<AlligatorTripleLoopContext*>(Context());
}

void AlligatorTripleLoopState::OnValidate() {
    RefuseEditorStateId("AlligatorTripleLoopState", "Alligator triple loop");
}

void AlligatorTripleLoopState::DescribeFields(Engine::FieldTable<AlligatorTripleLoopState>& f) {
    f.Field("m_AlligatorTripleLoopStateID", &AlligatorTripleLoopState::m_AlligatorTripleLoopStateID);
}

void AlligatorTripleLoopTimelineState::StartState() {
    AlligatorTripleLoopTimerState::StartState();
    // Without a director the state still runs as a plain timed state.
    if (Engine::Director* director = m_SequenceDirector.get()) director->Play(m_TimelineAsset);
}

void AlligatorTripleLoopTimelineState::SetSequence(Engine::Director* director,
                                                   std::shared_ptr<Engine::SequenceAsset> sequence) {
    m_SequenceDirector = director;
    m_TimelineAsset = std::move(sequence);
}

void AlligatorTripleLoopTimelineState::DescribeFields(Engine::FieldTable<AlligatorTripleLoopTimelineState>& f) {
    f.Field("m_SequenceDirector", &AlligatorTripleLoopTimelineState::m_SequenceDirector);
    f.Field("m_TimelineAsset", &AlligatorTripleLoopTimelineState::m_TimelineAsset);
}

void AlligatorTripleLoopChompState::StartState() {
    AlligatorTripleLoopTimelineState::StartState();
    const AlligatorTripleLoopContext* context = CurrentAlligatorTripleLoopContext();
    if (Engine::ParticleSystem* stars = context != nullptr ? context->StarBlinkParticles() : nullptr) stars->Play(true);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces::AlligatorTripleLoop
