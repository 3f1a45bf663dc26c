/*
 * Runs the manual-rotation tutorial as a chain of states that hand over to each other through one
 * shared context. The trigger state judges dropped pieces and leaves the chosen piece and its
 * target tiles in that context; the later states read them to place hints and to choose between
 * dragging and confirming. A state sets up its hints and callbacks when it starts, waits for an
 * event from a touch, a button, a drop or a timer, takes its setup back and then ends. The pulse
 * effect and the touch manager's allowable touches are shared too, so what one state adds has to
 * be removed before the next relies on them.
 */
#include "game/builder/ManualRotationTutorialStates.h"

#include <algorithm>
#include <numeric>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/meta/settings/UserPreferences.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/hints/DragHint.h"
#include "game/builder/hints/HintManager.h"
#include "game/builder/hints/TileGridHintManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/SceneNodeUtility.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, ManualRotationTutorialTapPieceState::FOCUS_VO,
                     ManualRotationTutorialTapPieceState::TAP_VO);

using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;
using TrackPath = Gameplay::Tracks::Track::TrackPath;
using ePlacementFlag = Tile::ePlacementFlag;

namespace {

// Without a save manager the flag reads as false. START then takes the tutorial as not done and
// goes on to WAIT_FOR_TRIGGER, while the puzzle start finds no help flag and goes to IDLE.
bool LoadFlag(std::string_view key) {
    auto* saves = Saving::SaveManager::Instance();
    return saves != nullptr && saves->Load(key, false);
}

// The instance is asked for only after the null test, so callers get a plain null when there is no
// manager and must test for it.
Input::TouchManager* Touches() {
    return Input::TouchManager::IsInstanceNull() ? nullptr : Input::TouchManager::Instance();
}

BuilderModeUIManager* UIOf(BuilderModeContext* builder) {
    return builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr;
}

DynamicCameraHandler* CameraOf(BuilderModeContext* builder) {
    BuilderModeCameraController* camera = builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    return camera != nullptr ? camera->GetDynamicCameraHandler() : nullptr;
}

// A piece's handler is reached through its own touch component, a button's through a component on
// its game object. Both overloads give the handler that goes into the touch manager's allowable
// touches, or null.
Input::TouchHandler* TouchHandlerOf(const GridObject* gridObject) {
    const Grids::GridObjectTouchHandler* handler = gridObject != nullptr ? gridObject->TouchHandler() : nullptr;
    return handler != nullptr ? handler->TouchHandler() : nullptr;
}

Input::TouchHandler* TouchHandlerOf(const UI::UIButton* button) {
    return button != nullptr ? button->gameObject()->GetComponent<Input::TouchHandler>() : nullptr;
}

/// A world point of the builder camera's view as the interface camera's world sees it.
Engine::Vector3 ToGuiWorld(BuilderModeContext* builder, Engine::Vector3 world, float z) {
    // The point goes from world to screen through the builder camera and from screen back to world
    // through the interface camera. If either camera is missing, x and y stay as they came in; z
    // is replaced in both cases, so the caller chooses the depth of the hint.
    const BuilderModeCameraController* camera =
        builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    const Engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr;
    const Engine::Camera* gui = ::Tamsel::Cameras::CameraManager::IsInstanceNull()
                                    ? nullptr
                                    : ::Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    if (main != nullptr && gui != nullptr) world = gui->ScreenToWorldPoint(main->WorldToScreenPoint(world));
    world.z = z;
    return world;
}

// OVERPASS counts as optional here, yet the footprint loops below still want to look at it. They
// therefore test for it separately, and in effect skip only OPTIONAL positions.
bool IsOptional(ePlacementFlag flag) { return flag == ePlacementFlag::OPTIONAL || flag == ePlacementFlag::OVERPASS; }

// The piece must not be null: it is used without a test. Components that are not track pieces are
// dropped, so an empty result means that the object has no track at all.
std::vector<TrackPieceComponent*> TrackPiecesOf(GridObject* gridObject) {
    std::vector<TrackPieceComponent*> pieces;
    for (GridObjectComponent* component : gridObject->GetTrackPieceComponents(true, false))
        if (auto* piece = dynamic_cast<TrackPieceComponent*>(component)) pieces.push_back(piece);
    return pieces;
}

TrackPath* LanePathA(const TrackPieceComponent* piece) {
    const DoublePathGenerator* generator = piece != nullptr ? piece->PathGenerator() : nullptr;
    return generator != nullptr ? generator->LeftPath() : nullptr;
}

}  // namespace

// --- Base ------------------------------------------------------------------------------

void ManualRotationTutorialState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // An empty ID in the content leaves the state's ID untouched. The ID matters because
    // GetNextState looks states up by it in the context.
    if (!m_TutorialStateID.empty()) SetStateID(eManualRotationTutorialStateID::Cast(m_TutorialStateID).Value());
}

// Being active is not enough: the context must also hold this state as its current one. Callbacks
// from managers, timers and buttons test this first, so a late event cannot end a state that the
// tutorial has already left.
bool ManualRotationTutorialState::IsCurrent() const {
    const MachineContext* context = Context();
    return IsStateActive() && context != nullptr && context->CurrentState() == this;
}

BuilderModeContext* ManualRotationTutorialState::Builder() const {
    const ManualRotationTutorialContext* context = TutorialContext();
    return context != nullptr ? context->GetBuilderModeContext() : nullptr;
}

void ManualRotationTutorialState::DescribeFields(Engine::FieldTable<ManualRotationTutorialState>& fields) {
    fields.Field("m_TutorialStateID", &ManualRotationTutorialState::m_TutorialStateID);
}

// The flag makes repeated calls harmless: a state is registered once at a time. If the manager is
// not there yet, the flag stays false and a later call can still register.
void ManualRotationTutorialDropState::RegisterDrops() {
    if (m_Registered) return;
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->RegisterToDeselectedBehaviour(this);
        m_Registered = true;
    }
}

void ManualRotationTutorialDropState::UnregisterDrops() {
    if (m_Registered)
        if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->UnregisterToDeselectedBehaviour(this);
    // The flag is cleared even when the manager is already gone, so that a later start registers
    // again instead of returning early.
    m_Registered = false;
}

// --- START -----------------------------------------------------------------------------

void ManualRotationTutorialStartState::StartState() {
    ManualRotationTutorialState::StartState();
    // START waits for nothing. It ends inside its own start, and its whole decision lies in
    // GetNextState.
    EndState();
}

MachineState* ManualRotationTutorialStartState::GetNextState() {
    const eManualRotationTutorialStateID& next = LoadFlag(ManualRotationTutorialContext::COMPLETED_SAVE_KEY)
                                                     ? eManualRotationTutorialStateID::IDLE
                                                     : eManualRotationTutorialStateID::WAIT_FOR_TRIGGER;
    return Context() != nullptr ? Context()->GetState(next.Value()) : nullptr;
}

MachineState* ManualRotationTutorialPuzzleStartState::GetNextState() {
    // The puzzle builder waits for a trigger only when the puzzle help was already given and the
    // tutorial is not yet done. Help given and not completed leads to WAIT_FOR_TRIGGER; help not
    // given, or completed, leads to IDLE.
    const bool idle = !LoadFlag(ManualRotationTutorialContext::PUZZLE_HELP_SAVE_KEY) ||
                      LoadFlag(ManualRotationTutorialContext::COMPLETED_SAVE_KEY);
    const eManualRotationTutorialStateID& next =
        idle ? eManualRotationTutorialStateID::IDLE : eManualRotationTutorialStateID::WAIT_FOR_TRIGGER;
    return Context() != nullptr ? Context()->GetState(next.Value()) : nullptr;
}

// --- WAIT_FOR_TRIGGER ------------------------------------------------------------------

void ManualRotationTutorialTriggerState::StartState() {
    ManualRotationTutorialState::StartState();
    // Drops remembered from an earlier run of this state must not count towards the new one.
    m_LastGridObjectsMatchTrigger.Clear();
    RegisterDrops();
}

// The test for the current state comes before the base call, so a second call changes nothing. The
// puzzle timer stopped here runs again when END starts. CleanUp shares the cleaning but leaves the
// timer alone, since no tutorial follows it.
void ManualRotationTutorialTriggerState::EndState() {
    if (!IsCurrent()) return;
    ManualRotationTutorialState::EndState();
    if (BuilderModeContext* builder = Builder()) builder->SetPuzzleTimerPaused(true);
    CleanState();
}

void ManualRotationTutorialTriggerState::CleanUp() {
    ManualRotationTutorialState::CleanUp();
    CleanState();
}

void ManualRotationTutorialTriggerState::CleanState() {
    UnregisterDrops();
    ClearWorkLists();
}

void ManualRotationTutorialTriggerState::ClearWorkLists() {
    m_CalculatedDirections.clear();
    m_TrackPieceSearchList.clear();
    m_TilesUnderGridObject.clear();
    m_GridObjectSearchList.clear();
}

// Entries are 1 for a matching drop and 0 for another, so their sum is the number of matches among
// the remembered drops. The matches need not follow each other: 1, 0, 1 counts as 2.
bool ManualRotationTutorialTriggerState::HasReachedTrigger() const {
    return std::accumulate(m_LastGridObjectsMatchTrigger.begin(), m_LastGridObjectsMatchTrigger.end(), 0) >=
           REQUIRED_COUNT_FOR_TRIGGER;
}

void ManualRotationTutorialTriggerState::OnPostProcessGridObjectDeselected(GridObject* gridObject) {
    // Drops that say nothing about rotation are left out altogether: pieces on no tiles, pieces
    // with locked touches, vehicles and objects without track. They are not entered as 0 either,
    // so they do not count against the player.
    if (!IsCurrent() || gridObject == nullptr || gridObject->AssociatedTiles().empty() || gridObject->LockTouches() ||
        gridObject->GetComponent<VehicleComponent>() != nullptr || TrackPiecesOf(gridObject).empty())
        return;
    // Validation also stores the target tiles in the context. A 0 cannot raise the sum, so the
    // drop that first reaches the required count is itself a match, and the stored tiles belong to
    // the piece handed over below.
    m_LastGridObjectsMatchTrigger.Enqueue(ValidateTrigger(gridObject) ? 1 : 0);
    if (!HasReachedTrigger()) return;
    if (ManualRotationTutorialContext* context = TutorialContext()) context->SetTutorialGridObject(gridObject);
    EndState();
}

bool ManualRotationTutorialTriggerState::ValidateTrigger(GridObject* gridObject) {
    // The order matters: the second test writes the target tiles into the context, and it must not
    // do so for a piece that is already connected.
    return IsGridObjectUnconnected(gridObject) && IsPerpendicularToNearbyTrack(gridObject);
}

// One connecting path on the first lane of any of its pieces makes the object connected. Jumps are
// tried last, because a piece that a jump can land on belongs to the track without touching it.
bool ManualRotationTutorialTriggerState::IsGridObjectUnconnected(GridObject* gridObject) {
    std::vector<TrackPath*> connecting;
    for (TrackPieceComponent* piece : TrackPiecesOf(gridObject)) {
        const TrackPath* lane = LanePathA(piece);
        if (lane == nullptr) continue;
        TrackConnectionHelper::GetConnectingPaths(lane, connecting);
        if (!connecting.empty()) return false;
    }
    return !CanAnyJumpReachGridObject(gridObject);
}

// Looks half a tile ahead of the anchor and asks whether the tile there is one of those under the
// dropped piece. With a tile size of 2, an anchor at x = 4 facing along x probes x = 5. The list
// of tiles under the piece must be filled before this is called.
bool ManualRotationTutorialTriggerState::CanAnchorReachTile(const TrackAnchor* anchor) const {
    const auto* handler = RacingServices::Get<GridHandler>();
    if (anchor == nullptr || handler == nullptr) return false;
    const Engine::Transform* node = anchor->AnchorPosition();
    const Tile* ahead =
        handler->GetTileFromWorldPosition(node->position() + node->forward() * (0.5f * handler->TileSize()));
    return ahead != nullptr && std::any_of(m_TilesUnderGridObject.begin(), m_TilesUnderGridObject.end(),
                                           [&](const Tile* tile) { return tile->TileIndex() == ahead->TileIndex(); });
}

// Works outwards from the dropped piece: the tiles under it, the objects on the neighbouring
// tiles, then the anchors of those objects that point back at the piece. It matches when the
// piece, turned to fit such an anchor, would have room there. The work lists are members and are
// expected to be empty on entry, so each way out after filling them clears them.
bool ManualRotationTutorialTriggerState::IsPerpendicularToNearbyTrack(GridObject* gridObject) {
    const auto* handler = RacingServices::Get<GridHandler>();
    TrackGrid* footprint = gridObject->GetTrackGrid();
    if (handler == nullptr || footprint == nullptr) return false;
    const std::vector<Engine::Vector3> positions = footprint->GetAllGridPositions();
    const std::vector<ePlacementFlag>& flags = footprint->TilePlacementFlags();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const ePlacementFlag flag = i < flags.size() ? flags[i] : ePlacementFlag::NONE;
        if (IsOptional(flag) && flag != ePlacementFlag::OVERPASS) continue;
        Tile* tile = handler->GetTileFromWorldPosition(positions[i]);
        if (tile == nullptr) {
            // One needed position off the grid rejects the whole piece. The tiles gathered so far
            // must go, or the next drop would be tested against them as well.
            ClearWorkLists();
            return false;
        }
        m_TilesUnderGridObject.push_back(tile);
    }
    // An object that covers several neighbouring tiles turns up several times, so it is added once
    // only. The dropped piece is itself a neighbour of its own tiles and is left out.
    for (const Tile* tile : m_TilesUnderGridObject)
        for (const Engine::Ref<Tile>& neighbour : tile->NeighborTiles()) {
            GridObject* object = neighbour.get() != nullptr ? neighbour->SnappingGridObject() : nullptr;
            if (object != nullptr && object != gridObject &&
                std::find(m_GridObjectSearchList.begin(), m_GridObjectSearchList.end(), object) ==
                    m_GridObjectSearchList.end())
                m_GridObjectSearchList.push_back(object);
        }
    bool matched = false;
    for (GridObject* nearby : m_GridObjectSearchList)
        for (TrackPieceComponent* piece : TrackPiecesOf(nearby)) {
            const TrackPath* lane = LanePathA(piece);
            if (lane == nullptr) continue;
            // The start anchor has precedence; the end anchor is tried only if the start does not
            // reach the piece. A lane with neither facing it is passed over.
            const TrackAnchor* anchor = CanAnchorReachTile(lane->StartAnchor.get()) ? lane->StartAnchor.get()
                                        : CanAnchorReachTile(lane->EndAnchor.get()) ? lane->EndAnchor.get()
                                                                                    : nullptr;
            if (anchor == nullptr) continue;
            std::vector<Tile*> tiles = GetTilesToConnectPiece(gridObject, anchor);
            if (tiles.empty()) continue;
            if (ManualRotationTutorialContext* context = TutorialContext())
                context->TilesToPlaceGridObject() = std::move(tiles);
            matched = true;
            // This leaves only the pieces of the current object. The search goes on with the next
            // nearby object, and a later match replaces the tiles stored here.
            break;
        }
    ClearWorkLists();
    return matched;
}

// Answers by trial: the piece is really moved to the target anchor, its footprint is read there,
// and it is put back before returning. An empty result means that it cannot be connected. With
// three positions, of which one is an overpass, a fit gives two tiles; if any of the three is
// refused, the result is empty.
std::vector<Tile*> ManualRotationTutorialTriggerState::GetTilesToConnectPiece(GridObject* gridObjectToConnect,
                                                                              const TrackAnchor* targetAnchor) {
    std::vector<Tile*> tiles;
    auto* handler = RacingServices::Get<GridHandler>();
    TrackGrid* footprint = gridObjectToConnect->GetTrackGrid();
    if (handler == nullptr || footprint == nullptr || targetAnchor == nullptr) return tiles;
    Engine::Transform* node = gridObjectToConnect->transform();
    // The pose is kept before the trial move. The only early return lies above the move, so each
    // path that moves the piece also reaches the restore at the end; a new return in between would
    // leave the piece displaced.
    const Engine::Vector3 position = node->position();
    const Engine::Quaternion rotation = node->localRotation();
    const TrackAnchor* own =
        TrackConnectionHelper::GetClosestTrackAnchor(gridObjectToConnect, targetAnchor->AnchorPosition()->position());
    if (own != nullptr) {
        GridHelper::ConnectGridObjectToAnchor(gridObjectToConnect, own, targetAnchor, handler, true);
        // The positions must be read after the move, as they are wanted for the connected pose and
        // not for where the player dropped the piece.
        const std::vector<Engine::Vector3> positions = footprint->GetAllGridPositions();
        const std::vector<ePlacementFlag>& flags = footprint->TilePlacementFlags();
        bool failed = false;
        for (std::size_t i = 0; i < positions.size() && !failed; ++i) {
            const ePlacementFlag flag = i < flags.size() ? flags[i] : ePlacementFlag::NONE;
            const bool additional = flag == ePlacementFlag::OVERPASS;
            if (IsOptional(flag) && !additional) continue;
            Tile* tile = handler->GetTileFromWorldPosition(positions[i]);
            // The piece still holds the tiles it was dropped on. Where the new pose overlaps them,
            // they have to count as free, or the piece would block itself.
            const bool holdsThis = tile != nullptr && tile->SnappingGridObject() == gridObjectToConnect;
            // A tile held by another object passes only if it is unlocked and reports no conflict;
            // a null from the compatibility check is read as no conflict. An overpass position may
            // lie over a locked tile but must still be compatible, and it is not listed as a tile
            // to cover.
            const bool acceptable =
                tile != nullptr &&
                (holdsThis || ((!tile->IsLocked() || additional) &&
                               tile->ArePlacementFlagsCompatible(flag, gridObjectToConnect) == nullptr));
            if (!acceptable)
                failed = true;
            else if (!additional)
                tiles.push_back(tile);
        }
        if (failed) tiles.clear();
    } else {
        tiles.clear();
    }
    // World position and local rotation are restored just as they were read above.
    node->setPosition(position);
    node->setLocalRotation(rotation);
    return tiles;
}

// For each anchor of the piece, gathers the jumps lying along the anchor's direction and asks
// whether one of them can land there under the race's gravity. The first jump in range settles it.
// Gravity is taken as 0 without a race configuration, and without a grid the answer is no.
bool ManualRotationTutorialTriggerState::CanAnyJumpReachGridObject(GridObject* gridObject) {
    const CollisionManager* collisions = RacingServices::Get<CollisionManager>();
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    const float gravity = race != nullptr ? race->Gravity() : 0.0f;
    const auto* handler = RacingServices::Get<GridHandler>();
    if (handler == nullptr) return false;
    const float tileSize = handler->TileSize();
    m_CalculatedDirections.clear();
    m_TrackPieceSearchList.clear();
    for (TrackPieceComponent* component : TrackPiecesOf(gridObject)) {
        const auto* trackPiece = component->GetTrackPiece();
        if (trackPiece == nullptr || trackPiece->AnchorPoints.empty()) continue;
        for (const Engine::Ref<TrackAnchor>& anchorRef : trackPiece->AnchorPoints) {
            const TrackAnchor* anchor = anchorRef.get();
            if (anchor == nullptr) continue;
            const Engine::Transform* node = anchor->AnchorPosition();
            const Engine::Vector3 landing = node->position();
            const Engine::Vector3 forward = node->forward();
            // A quarter tile back from the anchor picks the tile behind it even when the anchor
            // sits right on a tile edge. With a tile size of 4 the step is 1 unit, so an anchor at
            // x = 8 facing along x looks at x = 7.
            const Tile* behind = handler->GetTileFromWorldPosition(landing - forward * (0.25f * tileSize));
            if (behind == nullptr) continue;
            // Jumps found for the previous anchor must not be tested against this landing point.
            // The directions are kept while the anchors of one track piece are gone through and
            // cleared after it.
            m_TrackPieceSearchList.clear();
            GridHelper::GetAllTracksInDirection(
                behind->transform()->position(), forward,
                [&](TrackPieceComponent* piece) {
                    // Keeps only jump pieces with at least one jump anchor that agrees in
                    // direction with the landing anchor, so the range calculation below runs on
                    // real candidates only.
                    if (!piece->GetTrackJumpData().IsJump()) return false;
                    const std::vector<Engine::Transform*> jumpNodes = GridHelper::GetJumpAnchorTransforms(piece);
                    return std::any_of(jumpNodes.begin(), jumpNodes.end(), [&](const Engine::Transform* jumpNode) {
                        return GridHelper::AreAnchorsInSameDirection(landing, forward, jumpNode);
                    });
                },
                m_TrackPieceSearchList, m_CalculatedDirections);
            for (TrackPieceComponent* jump : m_TrackPieceSearchList) {
                TrackPath* original = jump->OriginalTrackPath();
                const TrackAnchor* jumpAnchor =
                    original != nullptr ? TrackConnectionHelper::GetClosestTrackAnchor(original, landing) : nullptr;
                if (jumpAnchor == nullptr) continue;
                TrackJumpData range;
                if (GridHelper::IsJumpInRange(jump, jumpAnchor, jumpAnchor->transform()->position(), anchor, landing,
                                              TrackConnectionHelper::GetLaunchSlope(jump), gravity, collisions,
                                              range)) {
                    // Both lists are members, so they are emptied on this early way out too.
                    m_CalculatedDirections.clear();
                    m_TrackPieceSearchList.clear();
                    return true;
                }
            }
        }
        m_CalculatedDirections.clear();
        m_TrackPieceSearchList.clear();
    }
    return false;
}

// --- TAP_PIECE -------------------------------------------------------------------------

void ManualRotationTutorialTapPieceState::StartState() {
    ManualRotationTutorialState::StartState();
    m_TapHintTimer = ManualUpdateTimer(TAP_HINT_IDLE_TIME);
    m_TapHintTimer.SetIsHandlingPauseManager(true);
    m_TapHintTimer.OnDone = [this] { PlayTapHint(); };
    ManualRotationTutorialContext* context = TutorialContext();
    BuilderModeContext* builder = Builder();
    GridObject* piece = context != nullptr ? context->TutorialGridObject() : nullptr;
    // Without a piece there is nothing to tap. The state ends before it has touched the camera,
    // the panels or the touches, so nothing has to be undone.
    if (context == nullptr || piece == nullptr) {
        EndState();
        return;
    }
    if (BuilderCameraOverlay* overlay = context->GetBuilderCameraOverlay()) {
        overlay->Initialize(builder);
        overlay->ShowOverlay();
    }
    Rendering::Highlights::SceneNodeUtility::SetLayer(piece->gameObject(),
                                                      GameConstants::LayerInfo::Layers::ABOVE_HIGHLIGHT_LAYER());
    if (GridTrayController* tray = builder != nullptr ? builder->GetGridTrayController() : nullptr)
        tray->CollapseTray();
    if (BuilderModeUIManager* ui = UIOf(builder)) {
        auto shown = [](const EliteUIPanel* panel) {
            return panel != nullptr && panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN;
        };
        // Both must be read before the buttons are hidden, since hiding can change the status. END
        // brings back only the panels noted here, so one that was already hidden stays hidden.
        context->WasBackPanelShowing = shown(ui->m_BackButtonPanel.get());
        context->WasRacePanelShowing = shown(ui->m_RaceButtonPanel.get());
        ui->HideGameFlowButtons(false);
        if (auto* freePlay = dynamic_cast<FreePlayBuilderModeUIManager*>(ui))
            if (EliteUIPanel* undo = freePlay->m_UndoPanel.get()) undo->Hide(false, true);
    }
    if (DynamicCameraHandler* camera = CameraOf(builder)) {
        camera->SetDeadZoneEnabled(false);
        camera->SetDampingEnabled(true);
        camera->SetCameraZoom(1.0f, true);
        camera->SetCameraTargetPosition(piece->transform()->position(), true);
    }
    // The player's touches are off while the first line plays. OnVOEnd turns them on again, or
    // CleanUp if the state is torn down before that.
    if (Input::TouchManager* touches = Touches()) touches->SetIsHandlingTouches(false);
    // If the end of the line is never reported, this timer calls OnVOEnd after the timeout, so the
    // player is not left without touches.
    m_SafetyTimer = ManualUpdateTimer(TOUCHES_SAFETY_TIMEOUT);
    m_SafetyTimer.OnDone = [this] { OnVOEnd(); };
    // Must be set before any of the calls below that can reach OnVOEnd: it returns at once when
    // the flag is false, and the touches would stay off.
    m_WaitsForVO = true;
    if (!Settings::UserPreferences::VoiceoversEnabled()) {
        OnVOEnd();
        return;
    }
    if (builder != nullptr) builder->DelayIdleTimer();
    m_SafetyTimer.Start();
    // A line that cannot play reports no end: the tutorial leads on at once instead.
    if (!VOController::PlayVoiceOver(FOCUS_VO, [this](VOController::VoiceoverResource*) { OnVOEnd(); })) OnVOEnd();
}

// Four ways lead here: the end of the line, a line that cannot play, voiceovers switched off, and
// the safety timer. The first to arrive clears the flag and the others do nothing, so the second
// line and the subscription come once.
void ManualRotationTutorialTapPieceState::OnVOEnd() {
    if (!m_WaitsForVO || !IsCurrent()) return;
    m_WaitsForVO = false;
    m_SafetyTimer.Stop();
    const ManualRotationTutorialContext* context = TutorialContext();
    GridObject* piece = context != nullptr ? context->TutorialGridObject() : nullptr;
    if (Input::TouchManager* touches = Touches()) {
        touches->SetIsHandlingTouches(true);
        if (Input::TouchHandler* handler = TouchHandlerOf(piece)) touches->AddToAllowableTouches(handler);
    }
    if (Grids::GridObjectTouchHandler* handler = piece != nullptr ? piece->TouchHandler() : nullptr)
        handler->SetForceTap(true);
    // The flag records the subscription, so it is added once and both the tap and CleanUp know
    // whether there is one to remove.
    if (auto* manager = RacingServices::Get<GridObjectManager>(); manager != nullptr && !m_ListensToTouches) {
        manager->OnGridObjectTouchEndedCallback().Add(
            {this, &ManualRotationTutorialTapPieceState::OnGridObjectTouchEnded});
        m_ListensToTouches = true;
    }
    PlayTapHint();
    if (Settings::UserPreferences::VoiceoversEnabled()) VOController::PlayVoiceOver(TAP_VO);
}

// Repeats itself: showing the hint starts the idle timer, whose end calls this method again. The
// chain stops when the tap stops the timer, or when the state is no longer current and the timer
// is not started anew.
void ManualRotationTutorialTapPieceState::PlayTapHint() {
    const ManualRotationTutorialContext* context = TutorialContext();
    const GridObject* piece = context != nullptr ? context->TutorialGridObject() : nullptr;
    BuilderModeContext* builder = Builder();
    if (piece == nullptr || !IsCurrent()) return;
    if (HintManager* hints = builder != nullptr ? builder->GetHintManager() : nullptr)
        hints->TriggerTapHint(ToGuiWorld(builder, piece->transform()->position(), 0.0f));
    m_TapHintTimer.Start(TAP_HINT_IDLE_TIME);
}

// Both timers advance only by the time passed in here, so they stand still whenever the state is
// not updated.
void ManualRotationTutorialTapPieceState::UpdateState(float deltaTime) {
    ManualRotationTutorialState::UpdateState(deltaTime);
    m_TapHintTimer.UpdateTimer(deltaTime);
    m_SafetyTimer.UpdateTimer(deltaTime);
}

void ManualRotationTutorialTapPieceState::OnGridObjectTouchEnded(GridObject* gridObject) {
    const ManualRotationTutorialContext* context = TutorialContext();
    // Touches that end on other pieces are ignored; only the piece the tutorial is about leads on.
    if (!IsCurrent() || context == nullptr || gridObject == nullptr || gridObject != context->TutorialGridObject())
        return;
    OnTutorialPieceTapped();
}

// Undoes what OnVOEnd set up, namely the allowed touch, the forced tap, the hint and the
// subscription, and only then ends. The next state starts without them and allows its own button
// instead.
void ManualRotationTutorialTapPieceState::OnTutorialPieceTapped() {
    const ManualRotationTutorialContext* context = TutorialContext();
    GridObject* piece = context != nullptr ? context->TutorialGridObject() : nullptr;
    if (Input::TouchManager* touches = Touches())
        if (Input::TouchHandler* handler = TouchHandlerOf(piece)) touches->RemoveFromAllowableTouches(handler);
    BuilderModeContext* builder = Builder();
    if (HintManager* hints = builder != nullptr ? builder->GetHintManager() : nullptr) hints->StopTapHint();
    m_TapHintTimer.Stop();
    if (Grids::GridObjectTouchHandler* handler = piece != nullptr ? piece->TouchHandler() : nullptr)
        handler->SetForceTap(false);
    // The subscription ends with the state: a later tap cannot send the tutorial back.
    if (auto* manager = RacingServices::Get<GridObjectManager>(); manager != nullptr && m_ListensToTouches)
        manager->OnGridObjectTouchEndedCallback().Remove(
            {this, &ManualRotationTutorialTapPieceState::OnGridObjectTouchEnded});
    m_ListensToTouches = false;
    EndState();
}

void ManualRotationTutorialTapPieceState::CleanUp() {
    ManualRotationTutorialState::CleanUp();
    m_TapHintTimer.Stop();
    m_SafetyTimer.Stop();
    if (auto* manager = RacingServices::Get<GridObjectManager>(); manager != nullptr && m_ListensToTouches)
        manager->OnGridObjectTouchEndedCallback().Remove(
            {this, &ManualRotationTutorialTapPieceState::OnGridObjectTouchEnded});
    m_ListensToTouches = false;
    // A flag still set means that the first line was cut off with the touches disabled. OnVOEnd
    // will not act any more, so they have to be turned on here.
    if (m_WaitsForVO)
        if (Input::TouchManager* touches = Touches()) touches->SetIsHandlingTouches(true);
    m_WaitsForVO = false;
}

// --- ROTATE ----------------------------------------------------------------------------

void ManualRotationTutorialRotateState::StartState() {
    ManualRotationTutorialState::StartState();
    ManualRotationTutorialContext* context = TutorialContext();
    BuilderModeUIManager* ui = UIOf(Builder());
    UI::UIButton* rotate = ui != nullptr ? ui->m_RotateButton.get() : nullptr;
    // Without a rotate button the state ends at once instead of waiting for a press that cannot
    // come. GetNextState then judges the piece as it lies.
    if (context == nullptr || rotate == nullptr) {
        EndState();
        return;
    }
    if (PulsingSpriteUIButtonEffects* effects = context->CallToAction()) {
        // The position is set after the change of parent, so that the pulse ends up exactly on the
        // button whatever the change did to it.
        effects->transform()->SetParent(rotate->transform(), false);
        effects->transform()->setPosition(rotate->transform()->position());
        effects->StartIdleHint();
    }
    if (Input::TouchManager* touches = Touches())
        if (Input::TouchHandler* handler = TouchHandlerOf(rotate)) touches->AddToAllowableTouches(handler);
    rotate->ButtonFiredResponse.Add({this, &ManualRotationTutorialRotateState::OnRotationDone});
    m_Listening = true;
}

void ManualRotationTutorialRotateState::Release() {
    // The flag is set only at the end of a complete start. Release therefore does nothing after an
    // early end, and nothing the second time when a press is followed by a cancel.
    if (!m_Listening) return;
    m_Listening = false;
    ManualRotationTutorialContext* context = TutorialContext();
    BuilderModeUIManager* ui = UIOf(Builder());
    UI::UIButton* rotate = ui != nullptr ? ui->m_RotateButton.get() : nullptr;
    if (rotate != nullptr) {
        rotate->ButtonFiredResponse.Remove({this, &ManualRotationTutorialRotateState::OnRotationDone});
        if (Input::TouchManager* touches = Touches())
            if (Input::TouchHandler* handler = TouchHandlerOf(rotate)) touches->RemoveFromAllowableTouches(handler);
    }
    if (PulsingSpriteUIButtonEffects* effects = context != nullptr ? context->CallToAction() : nullptr) {
        effects->StopIdleHint();
        // The pulse goes back under the context, because CONFIRM moves it to another button by
        // position only and does not change its parent.
        effects->transform()->SetParent(context->transform(), false);
    }
}

void ManualRotationTutorialRotateState::OnRotationDone() {
    if (!IsCurrent()) return;
    // Releasing comes before ending because the pulse is shared: stopped afterwards, it could go
    // out just when CONFIRM has started it.
    Release();
    EndState();
}

void ManualRotationTutorialRotateState::CancelState() {
    ManualRotationTutorialState::CancelState();
    Release();
}

// Compares the tiles under the turned piece with the target tiles. With targets A and B, a piece
// on A and B goes to CONFIRM, and one on A and C goes to DRAG. Optional positions do not count,
// and a needed position off the grid means that the piece is not in place.
MachineState* ManualRotationTutorialRotateState::GetNextState() {
    ManualRotationTutorialContext* context = TutorialContext();
    if (context == nullptr) return nullptr;
    const auto* handler = RacingServices::Get<GridHandler>();
    GridObject* piece = context->TutorialGridObject();
    TrackGrid* footprint = piece != nullptr ? piece->GetTrackGrid() : nullptr;
    std::vector<Tile*>& targets = context->TilesToPlaceGridObject();
    bool inPlace = true;
    if (footprint != nullptr && handler != nullptr && !targets.empty()) {
        const std::vector<Engine::Vector3> positions = footprint->GetAllGridPositions();
        const std::vector<ePlacementFlag>& flags = footprint->TilePlacementFlags();
        for (std::size_t i = 0; i < positions.size() && inPlace; ++i) {
            if (i < flags.size() && Tile::IsOptionalTile(flags[i])) continue;
            Tile* tile = handler->GetTileFromWorldPosition(positions[i]);
            inPlace = tile != nullptr && std::find(targets.begin(), targets.end(), tile) != targets.end();
        }
    }
    // Without target tiles there is nowhere to drag the piece to: the player confirms.
    if (inPlace) {
        // Nothing is left to drag onto, so the tiles are let go. The method thereby changes the
        // context, but a second call finds no targets and still answers CONFIRM.
        targets.clear();
        return context->GetState(eManualRotationTutorialStateID::CONFIRM.Value());
    }
    return context->GetState(eManualRotationTutorialStateID::DRAG.Value());
}

// --- CONFIRM ---------------------------------------------------------------------------

void ManualRotationTutorialConfirmState::StartState() {
    ManualRotationTutorialState::StartState();
    ManualRotationTutorialContext* context = TutorialContext();
    BuilderModeUIManager* ui = UIOf(Builder());
    const UI::UIButton* confirm = ui != nullptr ? ui->m_DeselectGridObjectButton.get() : nullptr;
    if (PulsingSpriteUIButtonEffects* effects = context != nullptr ? context->CallToAction() : nullptr) {
        // If the confirm button is missing, the pulse still starts, but where it was last placed.
        if (confirm != nullptr) effects->transform()->setPosition(confirm->transform()->position());
        effects->StartIdleHint();
    }
    RegisterDrops();
}

// The deselection of any piece counts as the confirmation; which one it was is not checked.
void ManualRotationTutorialConfirmState::OnPostProcessGridObjectDeselected(GridObject* /*gridObject*/) {
    if (IsCurrent()) EndState();
}

// May run more than once, for instance on ending and again on clean-up: the drops are unregistered
// only if registered, and the pulse is simply told to stop again.
void ManualRotationTutorialConfirmState::Release() {
    const ManualRotationTutorialContext* context = TutorialContext();
    if (PulsingSpriteUIButtonEffects* effects = context != nullptr ? context->CallToAction() : nullptr)
        effects->StopIdleHint();
    UnregisterDrops();
}

void ManualRotationTutorialConfirmState::EndState() {
    if (!IsCurrent()) return;
    Release();
    ManualRotationTutorialState::EndState();
}

void ManualRotationTutorialConfirmState::CancelState() {
    ManualRotationTutorialState::CancelState();
    Release();
}

void ManualRotationTutorialConfirmState::CleanUp() {
    ManualRotationTutorialState::CleanUp();
    Release();
}

// --- DRAG ------------------------------------------------------------------------------

void ManualRotationTutorialDragState::StartState() {
    ManualRotationTutorialState::StartState();
    RegisterDrops();
    if (auto* manager = RacingServices::Get<GridObjectManager>())
        manager->OnGridObjectTouchMovedCallback().Add({this, &ManualRotationTutorialDragState::OnGridObjectMoved});
    ManualRotationTutorialContext* context = TutorialContext();
    if (TileGridHintManager* tiles = m_TileGridHintManager.get(); tiles != nullptr && context != nullptr) {
        tiles->Initialize();
        tiles->ShowHints(context->TilesToPlaceGridObject(), TILE_COLOR);
    }
    if (DragHint* hint = m_DragHint.get()) {
        // The subscription, the active object and the playing flag all come before the first play:
        // PlayDragHint returns at once while the flag is false, and the hidden callback is what
        // makes the hint repeat.
        hint->OnHideHintDone().Add({this, &ManualRotationTutorialDragState::OnDragHintHidden});
        hint->gameObject()->SetActive(true);
        m_HintPlaying = true;
        PlayDragHint();
    }
}

// Shows the drag from the piece to the middle of the target tiles; two tiles at x = 2 and x = 4
// give x = 3. The start is read anew on each repeat. Empty targets are turned away first, which
// also keeps the division by their number from being one by zero.
void ManualRotationTutorialDragState::PlayDragHint() {
    ManualRotationTutorialContext* context = TutorialContext();
    DragHint* hint = m_DragHint.get();
    const GridObject* piece = context != nullptr ? context->TutorialGridObject() : nullptr;
    if (hint == nullptr || piece == nullptr || context->TilesToPlaceGridObject().empty() || !m_HintPlaying) return;
    const std::vector<Tile*>& targets = context->TilesToPlaceGridObject();
    Engine::Vector3 centre = Engine::Vector3::zero;
    for (const Tile* tile : targets) centre = centre + tile->transform()->position();
    centre = centre / static_cast<float>(targets.size());
    BuilderModeContext* builder = Builder();
    hint->ShowHint(ToGuiWorld(builder, piece->transform()->position(), -250.0f), ToGuiWorld(builder, centre, -250.0f),
                   nullptr);
}

void ManualRotationTutorialDragState::OnDragHintHidden() {
    if (IsCurrent()) PlayDragHint();
}

// The first movement shows that the player has understood, so the drag hint goes for good, while
// the highlighted tiles stay until Release. Clearing the flag and unsubscribing come before the
// stop, so that a hidden callback raised by it cannot start the hint again.
void ManualRotationTutorialDragState::OnGridObjectMoved(GridObject* /*gridObject*/) {
    if (!IsCurrent() || !m_HintPlaying) return;
    m_HintPlaying = false;
    if (DragHint* hint = m_DragHint.get()) {
        hint->OnHideHintDone().Remove({this, &ManualRotationTutorialDragState::OnDragHintHidden});
        hint->StopHint();
        hint->gameObject()->SetActive(false);
    }
}

void ManualRotationTutorialDragState::OnPostProcessGridObjectDeselected(GridObject* /*gridObject*/) {
    // Any drop ends the state, whether or not the piece landed on the highlighted tiles.
    if (IsCurrent()) EndState();
}

// Takes back everything the start set up, in the same order as above: the callback goes before the
// hint is stopped. Ending, cancelling and cleaning up all come through here, so it has to bear
// being called again.
void ManualRotationTutorialDragState::Release() {
    if (TileGridHintManager* tiles = m_TileGridHintManager.get()) tiles->StopAllHints();
    if (DragHint* hint = m_DragHint.get()) {
        hint->OnHideHintDone().Remove({this, &ManualRotationTutorialDragState::OnDragHintHidden});
        hint->StopHint();
    }
    m_HintPlaying = false;
    if (auto* manager = RacingServices::Get<GridObjectManager>())
        manager->OnGridObjectTouchMovedCallback().Remove({this, &ManualRotationTutorialDragState::OnGridObjectMoved});
    UnregisterDrops();
}

void ManualRotationTutorialDragState::EndState() {
    if (!IsCurrent()) return;
    Release();
    ManualRotationTutorialState::EndState();
}

void ManualRotationTutorialDragState::CancelState() {
    ManualRotationTutorialState::CancelState();
    Release();
}

void ManualRotationTutorialDragState::CleanUp() {
    ManualRotationTutorialState::CleanUp();
    Release();
}

// Both hints are tested for null wherever they are used, so the state still works, without showing
// them, when the content leaves one empty.
void ManualRotationTutorialDragState::DescribeFields(Engine::FieldTable<ManualRotationTutorialDragState>& fields) {
    fields.Field("m_TileGridHintManager", &ManualRotationTutorialDragState::m_TileGridHintManager);
    fields.Field("m_DragHint", &ManualRotationTutorialDragState::m_DragHint);
}

// --- END -------------------------------------------------------------------------------

void ManualRotationTutorialEndState::StartState() {
    ManualRotationTutorialState::StartState();
    // Ends the pause that the trigger state began; without this the puzzle timer would stand still
    // after the tutorial.
    if (BuilderModeContext* builder = Builder()) builder->SetPuzzleTimerPaused(false);
    // This is the flag that both start states read, so from the next start on they lead to IDLE.
    if (auto* saves = Saving::SaveManager::Instance())
        saves->Save(ManualRotationTutorialContext::COMPLETED_SAVE_KEY, true);
    ManualRotationTutorialContext* context = TutorialContext();
    BuilderModeContext* builder = Builder();
    if (context != nullptr) {
        // The piece gets its default layer back before the context lets go of it; after that it
        // could no longer be reached from here.
        if (GridObject* piece = context->TutorialGridObject())
            Rendering::Highlights::SceneNodeUtility::SetLayer(piece->gameObject(),
                                                              GameConstants::LayerInfo::Layers::DEFAULT_LAYER());
        context->SetTutorialGridObject(nullptr);
    }
    if (GridTrayController* tray = builder != nullptr ? builder->GetGridTrayController() : nullptr)
        tray->UncollapseTray();
    if (BuilderModeUIManager* ui = UIOf(builder)) {
        auto* freePlay = dynamic_cast<FreePlayBuilderModeUIManager*>(ui);
        const auto* ftux = RacingServices::Get<FTUXController>();
        // The undo panel comes back only if there is no onboarding, if it is completed, or if it
        // is past step 79: step 79 still keeps the panel hidden, step 80 shows it.
        const bool pastBuilderOnboarding =
            ftux == nullptr || ftux->IsFtuxCompleted() || ftux->CurrentFtuxStepNumber() > 79;
        if (freePlay != nullptr && pastBuilderOnboarding)
            if (EliteUIPanel* undo = freePlay->m_UndoPanel.get()) undo->Show(false, true);
        // The back and race panels return only if they were showing when TAP_PIECE noted them, so
        // the tutorial does not reveal a panel that something else had hidden.
        if (context != nullptr && context->WasBackPanelShowing)
            if (EliteUIPanel* back = ui->m_BackButtonPanel.get()) back->Show(false, true);
        if (context != nullptr && context->WasRacePanelShowing)
            if (EliteUIPanel* race = ui->m_RaceButtonPanel.get()) race->Show(false, true);
        if (freePlay != nullptr)
            if (EliteUIPanel* theme = freePlay->m_ThemeTrayPanel.get()) theme->Show(false, true);
    }
    if (DynamicCameraHandler* camera = CameraOf(builder))
        camera->SetCameraZoom(camera->CurrentCameraData().DefaultZoom(), true);
    if (BuilderCameraOverlay* overlay = context != nullptr ? context->GetBuilderCameraOverlay() : nullptr)
        overlay->HideOverlay();
    // END waits for nothing either: once the builder has been put back, it finishes within its own
    // start.
    EndState();
}

}  // namespace Tamsel::Racing
