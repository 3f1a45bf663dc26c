/*
 * Carries the parts of the puzzle intro that its steps share: lookups of the builder, its camera
 * and the onboarding, a zoom that can be set and taken back, and the skip that finishes the steps
 * together. The lookups walk from service or scene to the wanted object and give null or a default
 * when a link is absent, so steps can run in a scene that lacks one. The step base turns the
 * scene's id text into the state id and offers IsCurrent as the guard for late callbacks.
 */
#include "game/puzzles/PuzzleIntroContext.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/FTUXController.h"
#include "game/framework/services/RacingServices.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleSceneQueries.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"

namespace Tamsel::Racing {

BuilderModeContext* PuzzleIntroContext::Builder() { return PuzzleSceneQueries::Context(); }

DynamicCameraHandler* PuzzleIntroContext::Camera() {
    const BuilderModeContext* builder = Builder();
    const BuilderModeCameraController* camera =
        builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    return camera != nullptr ? camera->GetDynamicCameraHandler() : nullptr;
}

int PuzzleIntroContext::CurrentFtuxStep() {
    const auto* ftux = RacingServices::Get<FTUXController>();
    return ftux != nullptr ? ftux->CurrentFtuxStepNumber() : -1;
}

// A missing controller counts as completed, so START_PIECE then takes its branch for finished
// onboarding.
bool PuzzleIntroContext::IsFtuxCompleted() {
    const auto* ftux = RacingServices::Get<FTUXController>();
    return ftux == nullptr || ftux->IsFtuxCompleted();
}

bool PuzzleIntroContext::SkipIntro() {
    if (CurrentFtuxStep() == UNSKIPPABLE_FTUX_STEP) return false;
    // Steps are brought to their end look before the machine moves to END; states of another type
    // are passed over.
    for (const Engine::Ref<MachineState>& state : States())
        if (auto* step = dynamic_cast<PuzzleIntroState*>(state.get())) step->SkipState();
    SetState(ePuzzleIntroStateID::END);
    RevertZoom();
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::STOP_LOOP_TERRAIN_SPROUT);
    return true;
}

void PuzzleIntroContext::SetupZoom(float zoomLevel) {
    BuilderModeContext* builder = Builder();
    BuilderModeCameraController* camera = builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    const DynamicCameraHandler* handler = camera != nullptr ? camera->GetDynamicCameraHandler() : nullptr;
    if (handler == nullptr) return;
    // Works on a clone, so the handler's current data keeps its own multiplier.
    DynamicCameraData data = handler->CurrentCameraData().Clone();
    data.m_ZoomMultiplier = zoomLevel;
    camera->SetDynamicCameraData(&data);
}

void PuzzleIntroContext::RevertZoom() {
    BuilderModeContext* builder = Builder();
    if (BuilderModeCameraController* camera = builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr)
        camera->SetDynamicCameraData(nullptr);
}

void PuzzleIntroContext::DescribeFields(Engine::FieldTable<PuzzleIntroContext>& /*fields*/) {}

// --- The steps' base -------------------------------------------------------------------

void PuzzleIntroState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // An empty text leaves the state id as the base set it.
    if (!m_PuzzleIntroStateID.empty()) SetStateID(ePuzzleIntroStateID::Cast(m_PuzzleIntroStateID).Value());
}

bool PuzzleIntroState::IsCurrent() const {
    const MachineContext* context = Context();
    return IsStateActive() && context != nullptr && context->CurrentState() == this;
}

void PuzzleIntroState::DescribeFields(Engine::FieldTable<PuzzleIntroState>& fields) {
    fields.Field("m_PuzzleIntroStateID", &PuzzleIntroState::m_PuzzleIntroStateID);
}

}  // namespace Tamsel::Racing
