/*
 * Lets taps mark one piece as the tutorial piece and another as the car-spawn piece, and works out
 * where the demo car stands. The marks are flags in the pieces' puzzle data, and
 * m_SetCarSpawnTrack decides which of them a tap toggles. The tutorial piece's data also holds the
 * TutorialVO value, the camera position and the demo anchor, even when the anchor is taken from
 * the car-spawn piece. The anchor is worked out again when a mark is set and when the race
 * configuration is updated.
 */
#include "tools/level_editor/TutorialSelectionMode.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectMaterialHandler.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tools/level_editor/LevelEditorScene.h"
#include "tools/level_editor/PuzzleSelectionMode.h"
#include "tools/level_editor/TutorialVOsPanel.h"

namespace Tamsel::Racing::LevelEditor {

using Grids::Component::PuzzleDataComponent;

namespace {

void ResetLook(GridObject* gridObject) {
    if (GridObjectMaterialHandler* materials = gridObject != nullptr ? gridObject->MaterialHandler() : nullptr)
        materials->ResetToOriginalMaterials();
}

void Colour(GridObject* gridObject, Engine::Color color) {
    if (GridObjectMaterialHandler* materials = gridObject != nullptr ? gridObject->MaterialHandler() : nullptr)
        materials->SetColor(PuzzlePieces::COLOR_PROPERTY, color);
}

}  // namespace

// Both pieces are searched for by flag on each call instead of being cached, so a flag changed or
// a piece removed elsewhere is seen at once. The result is null when no piece is marked.
GridObject* TutorialSelectionMode::TutorialPiece() const { return PuzzlePieces::FindTutorialPiece(); }
GridObject* TutorialSelectionMode::CarSpawnPiece() const { return PuzzlePieces::FindCarSpawnPiece(); }

void TutorialSelectionMode::Initialize() {
    EditorSelectionMode::Initialize();
    if (TutorialVOsPanel* panel = m_TutorialVOPanel.get()) panel->Initialize();
    m_Race = RacingServices::Get<RaceConfigurationManager>();
    if (m_Race != nullptr) {
        // Removing first keeps a second Initialize from subscribing twice, which would run the
        // callback twice per update.
        m_Race->OnRaceConfigurationUpdated().Remove({this, &TutorialSelectionMode::CacheCarDemoAnchor});
        m_Race->OnRaceConfigurationUpdated().Add({this, &TutorialSelectionMode::CacheCarDemoAnchor});
    }
    // Starts from the position stored with the map, so that a tutorial piece marked later inherits
    // it until a new one is captured.
    if (const PuzzleDataComponent* data = PuzzlePieces::DataOf(TutorialPiece()))
        m_CameraPosition = data->TutorialCameraPosition;
}

void TutorialSelectionMode::CleanUp() {
    EditorSelectionMode::CleanUp();
    // The manager may have gone or been replaced since Initialize. Comparing the pointers does not
    // dereference the old one, so it is used only if it is still the registered service.
    if (m_Race != nullptr && RacingServices::Get<RaceConfigurationManager>() == m_Race)
        m_Race->OnRaceConfigurationUpdated().Remove({this, &TutorialSelectionMode::CacheCarDemoAnchor});
    m_Race = nullptr;
    if (TutorialVOsPanel* panel = m_TutorialVOPanel.get()) panel->CleanUp();
}

void TutorialSelectionMode::EnableMode() {
    EditorSelectionMode::EnableMode();
    m_DrawGizmo = true;
    Colour(TutorialPiece(), TUTORIAL_SELECTED_COLOR);
    Colour(CarSpawnPiece(), TUTORIAL_CAR_DEMO_SELECTED_COLOR);
}

void TutorialSelectionMode::DisableMode() {
    EditorSelectionMode::DisableMode();
    m_DrawGizmo = false;
    if (const GridObjectManager* objects = m_GridObjectManager)
        for (const auto& ref : objects->SnappingGridObjects()) ResetLook(ref.get());
}

void TutorialSelectionMode::CacheCurrentCameraPosition() {
    // The position is kept in the mode even when no tutorial piece exists; ToggleTutorialPiece
    // copies it into the next piece marked.
    if (const DynamicCameraHandler* handler = BuilderCameraHandler())
        m_CameraPosition = handler->CurrentCameraPosition();
    if (PuzzleDataComponent* data = PuzzlePieces::DataOf(TutorialPiece()))
        data->TutorialCameraPosition = m_CameraPosition;
}

void TutorialSelectionMode::OnGridObjectTapped(GridObject* gridObject) {
    if (!PuzzlePieces::IsTrackPiece(gridObject)) return;
    // A unique piece can be the car-spawn piece but not the tutorial piece, so the uniqueness test
    // applies only to the second branch.
    if (m_SetCarSpawnTrack)
        ToggleCarDemoSpawn(gridObject);
    else if (!PuzzlePieces::IsUnique(gridObject))
        ToggleTutorialPiece(gridObject);
}

// Accepts null, which lets the toggle pass the current piece without checking that there is one.
// The TutorialVO value goes with the mark, so marking the piece again takes a new one from the
// panel.
void TutorialSelectionMode::UnsetTutorialPiece(GridObject* piece) {
    PuzzleDataComponent* data = PuzzlePieces::DataOf(piece);
    if (data == nullptr) return;
    data->IsTutorialPiece = false;
    data->TutorialVO.reset();
    ResetLook(piece);
}

void TutorialSelectionMode::UnsetCarSpawnPiece(GridObject* piece) {
    PuzzleDataComponent* data = PuzzlePieces::DataOf(piece);
    if (data == nullptr) return;
    data->IsTutorialCarSpawnPiece = false;
    ResetLook(piece);
}

void TutorialSelectionMode::ToggleTutorialPiece(GridObject* gridObject) {
    GridObject* current = TutorialPiece();
    // A tap on the marked piece switches it off and leaves the map without a tutorial piece.
    if (gridObject == current) {
        UnsetTutorialPiece(current);
        return;
    }
    // The new piece's data is obtained before the old mark is removed, so a failure here keeps the
    // old tutorial piece.
    PuzzleDataComponent* data = PuzzlePieces::EnsureData(gridObject);
    if (data == nullptr) return;
    // The previous piece loses its mark, which keeps a single tutorial piece on the map.
    UnsetTutorialPiece(current);
    data->IsTutorialPiece = true;
    Colour(gridObject, TUTORIAL_SELECTED_COLOR);
    const TutorialVOsPanel* panel = m_TutorialVOPanel.get();
    data->TutorialVO = panel != nullptr ? panel->GetCurrentTutorialVOs() : Grids::Component::TutorialVOs{};
    // Needs the flag set above, because CacheCarDemoAnchor finds the tutorial piece by it.
    CacheCarDemoAnchor();
    data->TutorialCameraPosition = m_CameraPosition;
}

void TutorialSelectionMode::ToggleCarDemoSpawn(GridObject* gridObject) {
    GridObject* tutorial = TutorialPiece();
    // The demo anchor is stored in the tutorial piece's data, so a car-spawn piece needs a
    // tutorial piece to exist and must be a different piece.
    if (tutorial == nullptr || gridObject == tutorial) return;
    GridObject* current = CarSpawnPiece();
    if (gridObject == current) {
        UnsetCarSpawnPiece(current);
        // With no car-spawn piece left, the anchor is taken from the tutorial piece itself.
        CacheCarDemoAnchor();
        return;
    }
    PuzzleDataComponent* data = PuzzlePieces::EnsureData(gridObject);
    if (data == nullptr) return;
    UnsetCarSpawnPiece(current);
    data->IsTutorialCarSpawnPiece = true;
    Colour(gridObject, TUTORIAL_CAR_DEMO_SELECTED_COLOR);
    CacheCarDemoAnchor();
}

// Gives the path index of the piece and of the one before it, with -1 for none. In a path of 10
// pieces, index 3 gives (3, 2); index 0 gives (0, 9) on a looping track and (0, -1) on an open
// one. A loop of a single piece also gives -1, as it has no other piece before it. An index
// outside the path gives nothing.
std::optional<std::pair<int, int>> TutorialSelectionMode::AnchorPathPositions(int lowestIndex, int pathSize,
                                                                              bool looping) {
    if (lowestIndex < 0 || lowestIndex >= pathSize) return std::nullopt;
    if (lowestIndex > 0) return std::pair{lowestIndex, lowestIndex - 1};
    return std::pair{lowestIndex, looping && pathSize > 1 ? pathSize - 1 : -1};
}

// Each early return leaves the stored anchor as it was, so an invalid race or a piece off the path
// does not erase the last good values.
void TutorialSelectionMode::CacheCarDemoAnchor() {
    GridObject* tutorial = TutorialPiece();
    PuzzleDataComponent* data = PuzzlePieces::DataOf(tutorial);
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr && race->IsRaceValid() ? race->ValidRacePath() : nullptr;
    if (data == nullptr || path == nullptr) return;
    GridObject* source = CarSpawnPiece();
    if (source == nullptr) source = tutorial;

    const RacePath::PieceList& pieces = path->TracksInPath();
    int lowest = std::numeric_limits<int>::max();
    // One piece can carry several track components; the one that comes earliest in the path is
    // used. The maximum int stays in place when none of them is on the path.
    for (GridObjectComponent* component : source->GetTrackPieceComponents(false, false)) {
        const auto found = std::find_if(pieces.begin(), pieces.end(), [component](const auto& ref) {
            return static_cast<const GridObjectComponent*>(ref.get()) == component;
        });
        if (found != pieces.end()) lowest = std::min(lowest, static_cast<int>(found - pieces.begin()));
    }
    if (lowest == std::numeric_limits<int>::max()) return;
    const auto positions = AnchorPathPositions(lowest, static_cast<int>(pieces.size()), race->IsTrackLooping());
    if (!positions) return;
    const TrackPieceComponent* found = pieces[static_cast<std::size_t>(positions->first)].get();
    auto* lane = found != nullptr ? found->GetTrackPathByLaneType(eLaneType::LEFT) : nullptr;
    if (lane == nullptr) return;
    Gameplay::Tracks::Track::TrackAnchor* anchor = nullptr;
    // With a piece before it, the left lane's anchor nearest to that piece is taken, which is the
    // end the path enters by. Without one, the lane's own start anchor serves.
    if (positions->second >= 0) {
        const TrackPieceComponent* before = pieces[static_cast<std::size_t>(positions->second)].get();
        if (before != nullptr)
            anchor = TrackConnectionHelper::GetClosestTrackAnchor(lane, before->transform()->position());
    } else {
        anchor = lane->StartAnchor.get();
    }
    if (anchor == nullptr) return;
    const Engine::Transform* at = anchor->AnchorPosition();
    data->TutorialPieceCarDemoAnchorPosition = at->position();
    // The direction is stored reversed: an anchor facing (0, 0, 1) is stored as (0, 0, -1).
    data->TutorialPieceCarDemoAnchorForward = -at->forward();
}

// The camera position is not listed; it is kept in the tutorial piece's puzzle data, and
// Initialize reads it back from there.
void TutorialSelectionMode::DescribeFields(Engine::FieldTable<TutorialSelectionMode>& f) {
    f.Field("m_TutorialVOPanel", &TutorialSelectionMode::m_TutorialVOPanel);
    f.Field("m_SetCarSpawnTrack", &TutorialSelectionMode::m_SetCarSpawnTrack);
}

}  // namespace Tamsel::Racing::LevelEditor
