/*
 * Prepares, runs and winds up the lesson built around a map's marked tutorial piece. OnGameStart
 * finds the piece, checks its data and, if all is there, initialises the tutorial machine, raises
 * the item's limit and narrows the tray. StartState then either starts the machine or validates
 * the race and ends; UpdateState drives the machine until its done callback reaches
 * OnTutorialDone. m_WillTriggerTutorial links these steps, so OnGameStart has to run before
 * StartState for a tutorial to happen.
 */
#include "game/puzzles/PuzzleModeTrackTutorialState.h"

#include <functional>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayData.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PuzzleSceneQueries.h"
#include "game/puzzles/PuzzleTutorialContext.h"
#include "game/puzzles/PuzzleTutorialStates.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

using Grids::Component::PuzzleDataComponent;

namespace {

// Null for a null object as well as for one without the component, so callers need a single check.
const PuzzleDataComponent* PuzzleDataOf(const GridObject* gridObject) {
    return gridObject != nullptr ? gridObject->GetGridObjectComponent<PuzzleDataComponent>() : nullptr;
}

EliteUIPanel* RacePanelOf(BuilderModeContext* builder) {
    BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr;
    return ui != nullptr ? ui->m_RaceButtonPanel.get() : nullptr;
}

/// The tile holds road, or is one the tutorial piece itself will cover.
bool HoldsRoad(const Tile* tile, const std::vector<Tile*>& targetTiles) {
    if (tile == nullptr) return false;
    // The piece's own target tiles count as road even while empty, because the piece will lie on
    // them by the time of the demonstration.
    if (std::find(targetTiles.begin(), targetTiles.end(), tile) != targetTiles.end()) return true;
    GridObject* held = tile->SnappingGridObject();
    return held != nullptr && !held->GetTrackPieceComponents(true, false).empty();
}

}  // namespace

GridObject* PuzzleModeTrackTutorialState::FindTutorialPiece() {
    const auto* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) return nullptr;
    // The list's order decides: if a map marks several pieces, the first one is taught and the
    // others are ignored.
    for (const Engine::Ref<GridObject>& ref : manager->SnappingGridObjects()) {
        const PuzzleDataComponent* data = PuzzleDataOf(ref.get());
        if (data != nullptr && data->IsTutorialPiece) return ref.get();
    }
    return nullptr;
}

std::string PuzzleModeTrackTutorialState::CheckTutorialData(GridObject* tutorialPiece) {
    // A null piece also ends here, since PuzzleDataOf returns null for it; the lines below may
    // therefore dereference tutorialPiece. The checks stop at the first problem, and that text
    // goes into the log entry written by OnGameStart.
    const PuzzleDataComponent* data = PuzzleDataOf(tutorialPiece);
    if (data == nullptr) return "it has no puzzle data";
    const auto* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr || !manager->TrayItemLimitsOverride().contains(tutorialPiece->ItemID()))
        return std::string("\"TrayItemsLimitsData\" gives no limit for \"")
            .append(tutorialPiece->ItemID())
            .append("\"");
    const std::optional<Grids::Component::TutorialVOs>& vos = data->TutorialVO;
    // All four lines must be present: intro, hint, car demonstration and outro. One empty name is
    // enough to refuse the tutorial.
    if (!vos || vos->m_TutorialIntroVO.empty() || vos->m_TutorialHintVO.empty() || vos->m_TutorialCarDemoVO.empty() ||
        vos->m_TutorialOutroVO.empty())
        return "it has no complete voice-over record";
    const auto* handler = RacingServices::Get<GridHandler>();
    if (handler == nullptr) return "the scene has no grid";
    // The limit is on the squared length, so a direction shorter than about 0.00001 counts as
    // none. Without a direction both probe points below would fall on the anchor itself.
    if (data->TutorialPieceCarDemoAnchorForward.sqrMagnitude() < 1e-10f) return "its demonstration has no direction";
    // The demonstration car stands on road just ahead of the anchor or half a tile behind it.
    const auto* grid = RacingServices::Get<GridDataManager>();
    // The anchor is moved left by the columns cut off on that side. With a left column of 3 and a
    // multiplier of 2, x drops by 6. A negative column counts as 0, and without grid data nothing
    // is moved.
    const int leftColumns = grid != nullptr ? std::max(grid->LeftOverrideBoundsColumn, 0) : 0;
    const float multiplier = grid != nullptr ? grid->TileSizeMultiplier() : 1.0f;
    const Engine::Vector3 anchor = data->TutorialPieceCarDemoAnchorPosition -
                                   Engine::Vector3(static_cast<float>(leftColumns) * multiplier, 0.0f, 0.0f);
    const Engine::Vector3 forward = data->TutorialPieceCarDemoAnchorForward;
    const float size = handler->TileSize();
    const std::vector<Tile*> targets = PuzzleTutorialHandHintState::GetTargetTiles(tutorialPiece);
    // Both points must be on road: with a tile size of 10 and a unit direction they lie 1 ahead of
    // the anchor and 5 behind it. A point off the grid, for which no tile is found, fails too.
    if (!HoldsRoad(handler->GetTileFromWorldPosition(anchor + forward * (0.1f * size)), targets) ||
        !HoldsRoad(handler->GetTileFromWorldPosition(anchor - forward * (0.5f * size)), targets))
        return "its demonstration tiles hold no road";
    return {};
}

void PuzzleModeTrackTutorialState::OnGameStart() {
    BuilderModeState::OnGameStart();
    GridObject* piece = FindTutorialPiece();
    // Cleared before any early return, so a map without a usable tutorial piece cannot inherit the
    // answer of an earlier game start.
    m_WillTriggerTutorial = false;
    if (piece == nullptr || m_PuzzleTutorialContext.get() == nullptr) return;
    if (const std::string problem = CheckTutorialData(piece); !problem.empty()) {
        Debugging::Detamsel::LogError(LOG_TAG, std::string("The tutorial piece \"")
                                                   .append(piece->ItemID())
                                                   .append("\" cannot be taught: ")
                                                   .append(problem)
                                                   .append("; the puzzle starts without its tutorial."));
        return;
    }
    m_WillTriggerTutorial = true;
    m_TutorialItemId = piece->ItemID();
    ParameterDictionary parameters;
    // The callback captures this object, so the state must outlive the machine's use of it.
    parameters[std::string(MachineContextInitKeys::PuzzleTutorialContext::INIT_ON_TUTORIAL_DONE_ACTION)] =
        PuzzleTutorialContext::DoneAction([this] { OnTutorialDone(); });
    parameters[std::string(MachineContextInitKeys::PuzzleTutorialContext::TUTORIAL_PIECE)] = piece;
    m_PuzzleTutorialContext->Initialize(parameters);

    auto* manager = RacingServices::Get<GridObjectManager>();
    // The lookup with at relies on CheckTutorialData, which has already refused a missing manager
    // or an item without a limit. The value is kept for OnTutorialDone to put back.
    m_CurrentTrayMaxLimit = manager->TrayItemLimitsOverride().at(m_TutorialItemId);
    const auto counts = manager->TrayItemInstances().find(m_TutorialItemId);
    // The limit counts pieces already registered, so one is added on top: with 2 registered it
    // becomes 3. An item without an entry counts as 0 and gets a limit of 1.
    const int registered = counts != manager->TrayItemInstances().end() ? counts->second.first : 0;
    manager->SetItemMaxInstancesOverride(m_TutorialItemId, registered + 1);

    if (TrayData* tray = PuzzleSceneQueries::GetTrayData(false)) tray->m_ItemIds = {m_TutorialItemId};
    if (GridScrollItemController* list = PuzzleSceneQueries::TrayList()) list->SetLockTouches(true);
}

void PuzzleModeTrackTutorialState::StartState() {
    BuilderModeState::StartState();
    if (m_WillTriggerTutorial) {
        TriggerTutorial(FindTutorialPiece());
        return;
    }
    // Without a tutorial nothing else in this state would settle the track, so the missing pieces
    // come off and the race is validated before the state ends.
    PuzzleSceneQueries::DetachMissingPiecesAndValidateRace();
    EndState();
}

void PuzzleModeTrackTutorialState::TriggerTutorial(GridObject* /*tutorialPiece*/) {
    if (EliteUIPanel* race = RacePanelOf(CurrentBuilderModeContext())) race->Hide(false, true);
    if (PuzzleTutorialContext* context = m_PuzzleTutorialContext.get())
        context->SetState(ePuzzleTutorialStateID::START_STATE);
}

void PuzzleModeTrackTutorialState::UpdateState(float deltaTime) {
    BuilderModeState::UpdateState(deltaTime);
    // The flag keeps the machine from being updated when it was never initialised for this map,
    // and again once OnTutorialDone has cleared it.
    if (PuzzleTutorialContext* context = m_PuzzleTutorialContext.get(); context != nullptr && m_WillTriggerTutorial)
        context->UpdateContext(deltaTime);
}

void PuzzleModeTrackTutorialState::OnTutorialDone() {
    BuilderModeContext* builder = CurrentBuilderModeContext();
    if (EliteUIPanel* race = RacePanelOf(builder)) race->Show(false, true);
    // Puts back the limit saved in OnGameStart; left out, the item would keep the reduced or
    // raised limit of the lesson for the rest of the puzzle.
    if (auto* manager = RacingServices::Get<GridObjectManager>())
        manager->SetItemMaxInstancesOverride(m_TutorialItemId, m_CurrentTrayMaxLimit);
    if (TrayData* tray = PuzzleSceneQueries::GetTrayData(true))
        if (GridScrollItemController* list = PuzzleSceneQueries::TrayList()) list->PopulateScrollData(*tray);
    // Cleared before the machine is cleaned up, so UpdateState no longer drives a machine that has
    // finished.
    m_WillTriggerTutorial = false;
    if (PuzzleTutorialContext* context = m_PuzzleTutorialContext.get()) context->Cleanup();
    // The callback may come when the state is not the active one; ending is then skipped, while
    // the limit, tray and race button are still restored.
    if (IsStateActive()) EndState();
}

void PuzzleModeTrackTutorialState::CleanUp() {
    BuilderModeState::CleanUp();
    // OnTutorialDone may have cleaned the machine up already, and on a map without a tutorial it
    // was not initialised here, hence the check.
    if (PuzzleTutorialContext* context = m_PuzzleTutorialContext.get(); context != nullptr && context->IsInitialized())
        context->Cleanup();
}

void PuzzleModeTrackTutorialState::DescribeFields(Engine::FieldTable<PuzzleModeTrackTutorialState>& fields) {
    fields.Field("m_PuzzleTutorialContext", &PuzzleModeTrackTutorialState::m_PuzzleTutorialContext);
}

}  // namespace Tamsel::Racing
