/*
 * Implements the steps of the puzzle tutorial, each of which sets up the builder scene on start
 * and ends itself when its timer, event or signal arrives. The steps find the tutorial piece
 * through the context, and the hint step hands the player's placed piece to the next one the same
 * way. Several settings span steps: the start step turns off grid touches and path arrows and the
 * end step turns them on again, while the forced vehicle attachment set in the placed step is
 * lifted by the car demonstration. Steps that register handlers or lock tiles undo this in a
 * Release method that both EndState and CleanUp call.
 */
#include "game/puzzles/PuzzleTutorialStates.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/hints/HintManager.h"
#include "game/builder/hints/PathDirectionHint.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/events/VehicleCrossingFinishLineGameEvent.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PuzzleSceneQueries.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using Engine::Tweening::Tweens;
using Grids::Component::PuzzleDataComponent;

namespace {

// Compared with squared lengths, so a vector shorter than about 0.00001 units counts as zero.
constexpr float kSquaredZeroDistance = 1e-10f;
constexpr float kHintFadeIn = 0.5f;       // the see-through piece's first alpha
constexpr float kHintFadeLow = 0.25f;     // and the low end of its pulse
constexpr float kHintFadeSeconds = 1.0f;  // each leg of the fade and of the pulse

DynamicCameraHandler* CameraOf(BuilderModeContext* builder) {
    BuilderModeCameraController* camera = builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    return camera != nullptr ? camera->GetDynamicCameraHandler() : nullptr;
}

HintManager* HintsOf(BuilderModeContext* builder) { return builder != nullptr ? builder->GetHintManager() : nullptr; }

void SetPathArrowsEnabled(bool enabled) {
    if (auto* hint = RacingServices::Get<GridHint>())
        if (PathDirectionHint* arrows = hint->GetPathDirectionHint()) arrows->SetIsHintEnabled(enabled);
}

// Two switches are set together: the stage's touch collider and the object manager's own flag. The
// second is a "disable" flag, hence the negation.
void SetGridTouches(bool enabled) {
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsGridTouchColliderEnabled(enabled);
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->SetDisableTouches(!enabled);
}

void ShowPanel(EliteUIPanel* panel, bool show) {
    if (panel == nullptr) return;
    if (show)
        panel->Show(false, true);
    else
        panel->Hide(false, true);
}

std::vector<TrackPieceComponent*> TrackPiecesOf(GridObject* gridObject) {
    std::vector<TrackPieceComponent*> pieces;
    if (gridObject == nullptr) return pieces;
    // Components that are not TrackPieceComponent are dropped by the cast, so the result may be
    // shorter than the list asked for.
    for (GridObjectComponent* component : gridObject->GetTrackPieceComponents(true, false))
        if (auto* piece = dynamic_cast<TrackPieceComponent*>(component)) pieces.push_back(piece);
    return pieces;
}

/// The squared distance from the point to the nearer end of the piece's lane path A.
float SquaredDistanceToLaneA(const TrackPieceComponent* piece, Engine::Vector3 point) {
    const DoublePathGenerator* generator = piece->PathGenerator();
    const auto* lane = generator != nullptr ? generator->LeftPath() : nullptr;
    // A piece without a generator or a lane keeps this largest value and so sorts behind every
    // piece that has a measurable lane.
    float best = std::numeric_limits<float>::max();
    if (lane == nullptr) return best;
    for (const auto* anchor : {lane->StartAnchor.get(), lane->EndAnchor.get()})
        if (anchor != nullptr) best = std::min(best, (anchor->AnchorPosition()->position() - point).sqrMagnitude());
    return best;
}

std::vector<TrackPieceComponent*> PiecesNearestFirst(const Tile* tile, Engine::Vector3 point) {
    std::vector<TrackPieceComponent*> pieces = TrackPiecesOf(tile != nullptr ? tile->SnappingGridObject() : nullptr);
    // The sort is stable, so pieces at equal distance, including those without a lane, keep the
    // grid object's own order and the front piece is the same on each run.
    std::stable_sort(pieces.begin(), pieces.end(), [&](const TrackPieceComponent* a, const TrackPieceComponent* b) {
        return SquaredDistanceToLaneA(a, point) < SquaredDistanceToLaneA(b, point);
    });
    return pieces;
}

/// The renderers of the piece's visual (of the piece itself without one).
std::vector<Engine::MeshRenderer*> VisualRenderers(const GridObject* gridObject) {
    // The piece must not be null here; the callers check it. Passing true also returns renderers
    // on inactive objects, which is needed because the target piece may be hidden when it is asked
    // for.
    const AssetVisual* visual = gridObject->Visual();
    Engine::GameObject* root = visual != nullptr ? visual->gameObject() : gridObject->gameObject();
    return root->GetComponentsInChildren<Engine::MeshRenderer>(true);
}

}  // namespace

// --- START_STATE -----------------------------------------------------------------------

void PuzzleTutorialStartState::StartState() {
    PuzzleTutorialState::StartState();
    // Touches already in progress are cancelled before the grid stops taking new ones, so a drag
    // begun before the tutorial does not carry on into it.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    SetGridTouches(false);
    SetPathArrowsEnabled(false);
    BuilderModeContext* builder = PuzzleTutorialContext::Builder();
    if (HintManager* hints = HintsOf(builder)) {
        hints->SetDisableTapHints(true);
        hints->StopInactivityTimer(false);
    }
    const PuzzleTutorialContext* context = TutorialContext();
    const GridObject* piece = context != nullptr ? context->TutorialPiece() : nullptr;
    // The tray is scrolled to the entry with the tutorial piece's item id, so the piece to be
    // dragged is in view by the time the hint step starts.
    if (GridScrollItemController* list = PuzzleSceneQueries::TrayList(); list != nullptr && piece != nullptr)
        list->ScrollTo(TRAY_SCROLL_SPEED, piece->ItemID(), true, false);
    m_StateEndTimer = ManualUpdateTimer(TIMER_DURATION);
    m_StateEndTimer.SetIsHandlingPauseManager(true);
    m_StateEndTimer.OnDone = [this] {
        m_StateEndTimer.OnDone = nullptr;
        if (IsCurrent()) EndState();
    };
    m_StateEndTimer.Start();
}

void PuzzleTutorialStartState::UpdateState(float deltaTime) {
    PuzzleTutorialState::UpdateState(deltaTime);
    // The timer has no clock of its own; it advances only by the time passed in here.
    m_StateEndTimer.UpdateTimer(deltaTime);
}

void PuzzleTutorialStartState::EndState() {
    // The timer is stopped before the base ends the step, so it cannot fire for a step that has
    // already been left. CleanUp does the same for a step abandoned midway.
    m_StateEndTimer.Stop();
    m_StateEndTimer.OnDone = nullptr;
    PuzzleTutorialState::EndState();
}

void PuzzleTutorialStartState::CleanUp() {
    PuzzleTutorialState::CleanUp();
    m_StateEndTimer.Stop();
    m_StateEndTimer.OnDone = nullptr;
}

// --- ZOOM_IN and ZOOM_OUT --------------------------------------------------------------

void PuzzleTutorialTimedZoomState::Initialize(MachineContext* context) {
    PuzzleTutorialState::Initialize(context);
    // The timer is created once here, while its callback is attached anew on each start, because
    // StopTransition clears it.
    m_StateTransitionTimer = ManualUpdateTimer(TRANSITION_DURATION);
    m_StateTransitionTimer.SetIsHandlingPauseManager(true);
}

void PuzzleTutorialTimedZoomState::StartTransition() {
    // IsCurrent keeps a late expiry from ending a step that the machine has already moved past.
    m_StateTransitionTimer.OnDone = [this] {
        if (IsCurrent()) EndState();
    };
    m_StateTransitionTimer.Start(TRANSITION_DURATION);
}

void PuzzleTutorialTimedZoomState::StopTransition() {
    m_StateTransitionTimer.Stop();
    m_StateTransitionTimer.OnDone = nullptr;
}

void PuzzleTutorialTimedZoomState::UpdateState(float deltaTime) {
    PuzzleTutorialState::UpdateState(deltaTime);
    m_StateTransitionTimer.UpdateTimer(deltaTime);
}

void PuzzleTutorialTimedZoomState::EndState() {
    StopTransition();
    PuzzleTutorialState::EndState();
}

void PuzzleTutorialTimedZoomState::CleanUp() {
    PuzzleTutorialState::CleanUp();
    StopTransition();
}

Engine::Vector3 PuzzleTutorialZoomInState::ZoomTarget(const GridObject* tutorialPiece,
                                                      Engine::Vector3 tutorialCameraPosition) {
    // A camera position of zero stands for "not set" and falls back to the piece itself. For
    // example (0, 0, 0) has squared length 0 and yields the piece's position, whereas (0.01, 0, 0)
    // has 0.0001, well above the limit, and is used as given.
    if (tutorialCameraPosition.sqrMagnitude() < kSquaredZeroDistance && tutorialPiece != nullptr)
        return tutorialPiece->transform()->position();
    return tutorialCameraPosition;
}

void PuzzleTutorialZoomInState::PlayStateVO() {
    const PuzzleTutorialContext* context = TutorialContext();
    const PuzzleDataComponent* data = context != nullptr ? context->TutorialPieceDataComponent() : nullptr;
    // The voice lines are optional data: without them the step runs silently. The base's
    // StartState calls this, so the line is queued before the camera is moved.
    if (data != nullptr && data->TutorialVO) TryPlayVOQueued(data->TutorialVO->m_TutorialIntroVO);
}

void PuzzleTutorialZoomInState::StartState() {
    PuzzleTutorialTimedZoomState::StartState();
    const PuzzleTutorialContext* context = TutorialContext();
    const PuzzleDataComponent* data = context != nullptr ? context->TutorialPieceDataComponent() : nullptr;
    // The data can only be non-null when the context is, so the context needs no check of its own
    // inside the block.
    if (DynamicCameraHandler* camera = CameraOf(PuzzleTutorialContext::Builder()); camera != nullptr && data) {
        const Engine::Vector3 target = ZoomTarget(context->TutorialPiece(), data->TutorialCameraPosition);
        // The dead zone is switched off so that the camera heads for the exact target; the
        // zoom-out step switches it on again.
        camera->SetDeadZoneEnabled(false);
        camera->SetDampingEnabled(true);
        camera->SetCameraZoom(1.0f, true);
        camera->SetCameraTargetPosition(target, true);
    }
    // The transition starts even when there is no camera or no puzzle data, so the tutorial moves
    // on after the same delay instead of waiting in this step.
    StartTransition();
}

void PuzzleTutorialZoomOutState::PlayStateVO() {
    const PuzzleTutorialContext* context = TutorialContext();
    const PuzzleDataComponent* data = context != nullptr ? context->TutorialPieceDataComponent() : nullptr;
    if (data != nullptr && data->TutorialVO) TryPlayVOQueued(data->TutorialVO->m_TutorialOutroVO);
}

void PuzzleTutorialZoomOutState::StartState() {
    PuzzleTutorialTimedZoomState::StartState();
    if (DynamicCameraHandler* camera = CameraOf(PuzzleTutorialContext::Builder())) {
        camera->SetDeadZoneEnabled(true);
        const auto* manager = RacingServices::Get<GridObjectManager>();
        // Without a start piece the camera keeps its target, but the zoom still returns to the
        // default.
        if (const GridObject* start = manager != nullptr ? manager->GetStartPiece() : nullptr)
            camera->SetCameraTargetPosition(start->transform()->position(), false);
        camera->SetCameraZoom(camera->CurrentCameraData().DefaultZoom(), true);
    }
    StartTransition();
}

// --- HANT_HINT -------------------------------------------------------------------------

std::vector<Tile*> PuzzleTutorialHandHintState::GetTargetTiles(GridObject* tutorialPiece) {
    std::vector<Tile*> tiles;
    const auto* handler = RacingServices::Get<GridHandler>();
    TrackGrid* footprint = tutorialPiece != nullptr ? tutorialPiece->GetTrackGrid() : nullptr;
    if (handler == nullptr || footprint == nullptr) return tiles;
    // The footprint is read at the place where the tutorial piece stands in the map, so these are
    // the tiles the player has to cover.
    const std::vector<Engine::Vector3> positions = footprint->GetAllGridPositions();
    const std::vector<Tile::ePlacementFlag>& flags = footprint->TilePlacementFlags();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A position without a matching flag counts as required. With three positions and the
        // flags required and optional, the first and third positions are kept and the second is
        // left out.
        if (i < flags.size() && Tile::IsOptionalTile(flags[i])) continue;
        Tile* tile = handler->GetTileFromWorldPosition(positions[i]);
        // Positions outside the grid give no tile, and two positions on one tile give it once. The
        // result therefore holds distinct, non-null tiles, which IsCorrectlyPlaced relies on when
        // it dereferences them.
        if (tile != nullptr && std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
    }
    return tiles;
}

void PuzzleTutorialHandHintState::PlayStateVO() {
    const PuzzleTutorialContext* context = TutorialContext();
    const PuzzleDataComponent* data = context != nullptr ? context->TutorialPieceDataComponent() : nullptr;
    if (data != nullptr && data->TutorialVO) TryPlayVOQueued(data->TutorialVO->m_TutorialHintVO);
}

void PuzzleTutorialHandHintState::StartState() {
    PuzzleTutorialState::StartState();
    // The base has already asked for the hint line on start, so the count begins at zero and the
    // line is next requested after the second drag hint.
    m_DragHintCount = 0;
    PuzzleTutorialContext* context = TutorialContext();
    GridObject* piece = context != nullptr ? context->TutorialPiece() : nullptr;
    m_TargetTiles = GetTargetTiles(piece);
    m_PreviouslyUnlockedTiles.clear();
    if (const auto* handler = RacingServices::Get<GridHandler>(); handler != nullptr && handler->GetGrid() != nullptr)
        for (const Engine::Ref<Tile>& ref : handler->GetGrid()->Tiles()) {
            Tile* tile = ref.get();
            // Tiles that were locked beforehand are passed over and not recorded. UnlockTiles
            // opens only the recorded ones, so a tile the map itself keeps locked stays locked
            // after the tutorial.
            if (tile == nullptr || tile->IsLocked() ||
                std::find(m_TargetTiles.begin(), m_TargetTiles.end(), tile) != m_TargetTiles.end())
                continue;
            tile->SetIsLocked(true);
            m_PreviouslyUnlockedTiles.push_back(tile);
        }
    BuilderModeContext* builder = PuzzleTutorialContext::Builder();
    // The camera must not follow a drag here, or it would leave the tutorial view; a correct
    // placement turns the following on again.
    if (BuilderModeCameraController* camera = builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr)
        camera->SetUpdateCameraPositionOnGridObjectDrag(false);
    // Only the object manager's half of SetGridTouches is lifted, so that pieces can be dragged.
    // The stage's touch collider stays off until the end step.
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->SetDisableTouches(false);
    if (GridScrollItemController* list = PuzzleSceneQueries::TrayList()) list->SetLockTouches(false);
    if (HintManager* hints = HintsOf(builder); hints != nullptr && piece != nullptr) {
        hints->SetInactivityDuration(HINT_INACTIVITY_DURATION);
        const Engine::Transform* anchor = piece->GridAnchor();
        // The hand drags to the piece's grid anchor where it has one, and otherwise to its
        // transform.
        hints->SetDragTargetPosition(anchor != nullptr ? anchor->position() : piece->transform()->position());
        hints->TriggerHint();
    }
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->RegisterToDeselectedBehaviour(this);
    Utilities::GameEventDispatcher::AddEventHandler<DragHintEndedGameEvent>(
        {this, &PuzzleTutorialHandHintState::OnDragHintEnded});
    // Records that both registrations were made, so that Release removes them exactly once.
    m_Listening = true;
}

void PuzzleTutorialHandHintState::OnDragHintEnded(DragHintEndedGameEvent& /*gameEvent*/) {
    if (!IsCurrent()) return;
    // The inactivity timer is started again after each hint, so the hint can come back if the
    // player does nothing.
    if (HintManager* hints = HintsOf(PuzzleTutorialContext::Builder())) hints->StartInactivityTimer();
    ShowSeeThroughTarget();
    // The counter alternates between 1 and 0: the first hint to end gives 1 and stays silent, the
    // second gives 0 and requests the voice line, the third gives 1 again.
    m_DragHintCount = (m_DragHintCount + 1) % 2;
    if (m_DragHintCount == 0) PlayStateVO();
}

bool PuzzleTutorialHandHintState::IsCorrectlyPlaced(const GridObject* gridObject) const {
    const PuzzleTutorialContext* context = TutorialContext();
    const GridObject* piece = context != nullptr ? context->TutorialPiece() : nullptr;
    // Pieces are compared by item id, not by address, because the one the player drops is a
    // different object from the tutorial piece. The check for an empty list matters, as all_of is
    // true for an empty range and the caller takes the first tile.
    if (gridObject == nullptr || piece == nullptr || gridObject->ItemID() != piece->ItemID() || m_TargetTiles.empty())
        return false;
    // Each target tile has to hold the item: with four target tiles of which three are covered,
    // the fourth has no object and the placement is refused.
    return std::all_of(m_TargetTiles.begin(), m_TargetTiles.end(), [&](const Tile* tile) {
        const GridObject* held = tile->SnappingGridObject();
        return held != nullptr && held->ItemID() == piece->ItemID();
    });
}

void PuzzleTutorialHandHintState::OnPostProcessGridObjectDeselected(GridObject* gridObject) {
    if (!IsCurrent()) return;
    BuilderModeContext* builder = PuzzleTutorialContext::Builder();
    if (!IsCorrectlyPlaced(gridObject)) {
        // After a wrong drop the step simply goes on: the tiles stay locked and the hint is timed
        // again.
        if (HintManager* hints = HintsOf(builder)) hints->StartInactivityTimer();
        return;
    }
    // The piece that now covers the target tiles (the drop itself, or what the drop left there).
    GridObject* placed = m_TargetTiles.front()->SnappingGridObject();
    // The placed piece must be handed over before EndState, which clears the target tiles it is
    // read from. The next step locks it and then resets it to null.
    if (PuzzleTutorialContext* context = TutorialContext()) context->SetPiecePlaced(placed);
    UnlockTiles();
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->SetDisableTouches(true);
    if (BuilderModeCameraController* camera = builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr)
        camera->SetUpdateCameraPositionOnGridObjectDrag(true);
    if (GridScrollItemController* list = PuzzleSceneQueries::TrayList()) list->SetLockTouches(true);
    // The hint timer is stopped and the see-through piece hidden while the step is still current.
    // Release, which EndState runs, does neither.
    if (HintManager* hints = HintsOf(builder)) hints->StopInactivityTimer(false);
    HideSeeThroughTarget();
    EndState();
}

void PuzzleTutorialHandHintState::SetFade(float value) {
    m_FadeValue = value;
    for (const auto& material : m_TargetGridObjectMaterials) {
        // Only the alpha is changed, so the tint set when the material was made is kept. The value
        // is also stored, because the tweens read their starting point from it.
        Engine::Color colour = material->color();
        colour.a = value;
        material->setColor(colour);
    }
}

void PuzzleTutorialHandHintState::ShowSeeThroughTarget() {
    const PuzzleTutorialContext* context = TutorialContext();
    GridObject* piece = context != nullptr ? context->TutorialPiece() : nullptr;
    if (piece == nullptr) return;
    AssetVisual* visual = piece->Visual();
    Engine::GameObject* root = visual != nullptr ? visual->gameObject() : piece->gameObject();
    const std::vector<Engine::MeshRenderer*> renderers = VisualRenderers(piece);
    // When the piece is active and at least one of its renderers is enabled, it is already on
    // show. Returning then keeps the running pulse from restarting at zero after each further drag
    // hint.
    const bool shown = root->activeSelf() &&
                       std::any_of(renderers.begin(), renderers.end(), [](const auto* r) { return r->enabled(); });
    if (shown) return;
    root->SetActive(true);
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    for (Engine::MeshRenderer* renderer : renderers) {
        renderer->setEnabled(true);
        // A renderer that already has its see-through material is only enabled again, not given a
        // duplicate of the duplicate.
        if (duplicator == nullptr || m_TargetGridObjectRenderers.contains(renderer)) continue;
        const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
        if (source == nullptr) continue;
        // The group name comes from the source material's name, so renderers with the same source
        // ask for the same group. It is stored further down because the duplicate is deleted by
        // this name.
        std::string group = std::string(source->name()).append(MATERIAL_GROUP_SUFFIX);
        std::shared_ptr<Engine::Material> material = duplicator->DuplicateMaterial(source, group);
        if (material == nullptr) continue;
        m_TargetGridObjectRenderers.insert(renderer);
        // If the shader cannot be found, the duplicate keeps the shader it was copied with and
        // only the colour and boost values are set.
        if (std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(m_HintShaderName))
            material->setShader(shader);
        Engine::Color colour = m_HintColour;
        // The material starts fully transparent, so nothing flashes up before the first frame of
        // the fade.
        colour.a = 0.0f;
        material->setColor(colour);
        material->SetFloat("_Boost", m_Boost);
        material->SetFloat("_TrackBoost", m_TrackBoost);
        renderer->setSharedMaterial(material);
        // The duplicator may return one material for several renderers. Recording it once means
        // that SetFade writes it once per update and its group is deleted once.
        if (std::find(m_TargetGridObjectMaterials.begin(), m_TargetGridObjectMaterials.end(), material) ==
            m_TargetGridObjectMaterials.end()) {
            m_TargetGridObjectMaterials.push_back(material);
            m_MaterialGroups.push_back(std::move(group));
        }
    }
    // A tween left from an earlier showing would write to the same materials, so it is stopped
    // before the value is reset.
    m_FadeTweener.Kill();
    m_FadeValue = 0.0f;
    // The first tween raises the alpha from 0 to 0.5 in one second; its completion starts an
    // endless back-and-forth between 0.5 and 0.25. The alpha is thus 0.5 after one second, 0.25
    // after two and 0.5 again after three. Both tweens go into the same member, so a single Kill
    // stops whichever leg is running.
    m_FadeTweener = Tweens::To<float>([this] { return m_FadeValue; }, [this](float value) { SetFade(value); },
                                      kHintFadeIn, kHintFadeSeconds)
                        .SetTarget(static_cast<const Engine::Object*>(this))
                        .OnComplete([this] {
                            m_FadeTweener = Tweens::To<float>([this] { return m_FadeValue; },
                                                              [this](float value) { SetFade(value); }, kHintFadeLow,
                                                              kHintFadeSeconds)
                                                .SetLoops(-1, Engine::Tweening::LoopType::Yoyo)
                                                .SetTarget(static_cast<const Engine::Object*>(this));
                        });
}

void PuzzleTutorialHandHintState::HideSeeThroughTarget() {
    // The tween is stopped first, since its setter walks the material list that is cleared below.
    m_FadeTweener.Kill();
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const std::string& group : m_MaterialGroups) duplicator->DeleteGroupMaterial(group);
    m_MaterialGroups.clear();
    m_TargetGridObjectMaterials.clear();
    m_TargetGridObjectRenderers.clear();
    const PuzzleTutorialContext* context = TutorialContext();
    const GridObject* piece = context != nullptr ? context->TutorialPiece() : nullptr;
    // The renderers are disabled while the object stays active. ShowSeeThroughTarget looks at
    // both, so it will treat the piece as hidden.
    if (piece != nullptr)
        for (Engine::MeshRenderer* renderer : VisualRenderers(piece)) renderer->setEnabled(false);
}

void PuzzleTutorialHandHintState::UnlockTiles() {
    for (Tile* tile : m_PreviouslyUnlockedTiles) tile->SetIsLocked(false);
    // Emptying the list makes a second call harmless, which matters because a correct drop unlocks
    // the tiles and Release then does so again.
    m_PreviouslyUnlockedTiles.clear();
}

// Can be called repeatedly: the flag guards the two registrations, and the lists are empty after
// the first pass. This lets CleanUp run it after EndState already has.
void PuzzleTutorialHandHintState::Release() {
    if (m_Listening) {
        if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->UnregisterToDeselectedBehaviour(this);
        Utilities::GameEventDispatcher::RemoveEventHandler<DragHintEndedGameEvent>(
            {this, &PuzzleTutorialHandHintState::OnDragHintEnded});
        m_Listening = false;
    }
    // Tiles locked by an unfinished hint go back as they were.
    UnlockTiles();
    m_TargetTiles.clear();
    m_TargetGridObjectMaterials.clear();
    m_FadeTweener.Kill();
}

void PuzzleTutorialHandHintState::EndState() {
    // Handlers, tiles and the tween are given up before the base ends the step, so none of them is
    // still held when the machine goes on.
    Release();
    PuzzleTutorialState::EndState();
}

void PuzzleTutorialHandHintState::CleanUp() {
    PuzzleTutorialState::CleanUp();
    // HideSeeThroughTarget empties the group list, so names still in it mean that the step was
    // left with the see-through piece up. It also deletes the duplicated materials, which Release
    // alone does not.
    if (!m_MaterialGroups.empty()) HideSeeThroughTarget();
    Release();
}

void PuzzleTutorialHandHintState::DescribeFields(Engine::FieldTable<PuzzleTutorialHandHintState>& fields) {
    // The field names are separate strings, so renaming a member does not rename its field.
    fields.Field("m_HintShaderName", &PuzzleTutorialHandHintState::m_HintShaderName);
    fields.Field("m_HintColour", &PuzzleTutorialHandHintState::m_HintColour);
    fields.Field("m_Boost", &PuzzleTutorialHandHintState::m_Boost);
    fields.Field("m_TrackBoost", &PuzzleTutorialHandHintState::m_TrackBoost);
}

// --- PIECE_PLACED ----------------------------------------------------------------------

void PuzzleTutorialPiecePlacedState::PlayStateVO() { TryPlayVOQueued(REWARD_VO); }

void PuzzleTutorialPiecePlacedState::SetGridObjectLocked(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    // The piece takes the locked colour and can no longer be touched, destroyed or replaced, so
    // the player cannot undo the solution while the demonstration runs.
    TrackPieceComponent::AssignLockedTrackColour(gridObject);
    gridObject->SetLockTouches(true);
    gridObject->Attributes().SetIsDestructible(false);
    gridObject->Attributes().SetIsReplaceable(false);
}

void PuzzleTutorialPiecePlacedState::StartState() {
    PuzzleTutorialState::StartState();
    // The hint step sets its timer going again after each hint, so it is stopped here before the
    // reward plays.
    if (HintManager* hints = HintsOf(PuzzleTutorialContext::Builder())) hints->StopInactivityTimer(false);
    Engine::Director* thumbsUp = m_ThumbsUpTimeline.get();
    if (thumbsUp != nullptr) {
        // The timeline's object is activated before Play, and OnThumbsUpAnimationDone deactivates
        // it once the sequence is over.
        thumbsUp->gameObject()->SetActive(true);
        thumbsUp->Play();
    }
    PuzzleTutorialContext* context = TutorialContext();
    if (context != nullptr) {
        SetGridObjectLocked(context->PiecePlaced());
        // The result is ignored on purpose of flow: if the car cannot be placed, the step still
        // finishes and the demonstration starts with the car where it is.
        if (const PuzzleDataComponent* data = context->TutorialPieceDataComponent()) PlaceCarForDemonstration(*data);
        // The placed piece has served its purpose once it is locked, so the context lets go of it
        // here.
        context->SetPiecePlaced(nullptr);
    }
    DetachMissingPiecesKeepingDirections();
    // Without a sequence to wait for the step ends at once.
    if (thumbsUp == nullptr || thumbsUp->playableAsset() == nullptr) OnThumbsUpAnimationDone();
}

// Removing the missing pieces forces a new validation, which may judge the direction of the
// remaining pieces differently. The directions of the complete track are therefore noted first and
// written back afterwards. For a path A, B, C with the flags false, true, true, if C is detached
// and the new path A, B comes out as false, false, then B is set to true again.
void PuzzleTutorialPiecePlacedState::DetachMissingPiecesKeepingDirections() {
    auto* race = RacingServices::Get<RaceConfigurationManager>();
    if (race != nullptr) race->ValidateRaceConfiguration();
    // Engine references are kept instead of plain pointers, so a piece that is destroyed while
    // detaching reads as null below and is not matched.
    std::vector<std::pair<Engine::Ref<TrackPieceComponent>, bool>> directions;
    // A track without an entry in the flag list is taken as running forwards.
    if (const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr)
        for (std::size_t i = 0; i < path->TracksInPath().size(); ++i)
            directions.emplace_back(path->TracksInPath()[i],
                                    i < path->IsConnectedBackwards().size() && path->IsConnectedBackwards()[i]);
    PuzzleSceneQueries::DetachMissingPiecesAndValidateRace();
    if (race == nullptr) return;
    // The path is fetched again because the one read above belongs to the validation before the
    // pieces were detached.
    RacePath* path = race->ValidRacePath();
    if (path == nullptr) return;
    // The pieces keep the direction of the full track.
    std::vector<bool>& backwards = path->IsConnectedBackwards();
    // Pieces are matched by identity, not by index, as positions shift when pieces drop out. A
    // piece that was not in the full path keeps the flag from the new validation.
    for (std::size_t i = 0; i < path->TracksInPath().size() && i < backwards.size(); ++i)
        for (const auto& [piece, wasBackwards] : directions)
            if (piece.get() != nullptr && piece.get() == path->TracksInPath()[i].get()) backwards[i] = wasBackwards;
}

bool PuzzleTutorialPiecePlacedState::PlaceCarForDemonstration(const PuzzleDataComponent& tutorialData) {
    auto* vehicles = RacingServices::Get<VehicleManager>();
    const auto* handler = RacingServices::Get<GridHandler>();
    if (vehicles == nullptr || handler == nullptr) return false;
    // Set before the checks that follow, so it holds even when no car can be placed here; the
    // Release of the car demonstration resets it.
    vehicles->SetForceAttachVehicleOnDrop(true);
    if (vehicles->Vehicles().empty() || vehicles->Vehicles().front().get() == nullptr) return false;
    VehicleComponent* car = vehicles->Vehicles().front().get();
    GridObject* carObject = car->OwnerGridObject();
    if (carObject == nullptr) return false;
    const Engine::Transform* carAnchor = carObject->GridAnchor();
    // The tile under the car has to be looked up before the car is detached and moved, or its
    // original place would be lost.
    const Tile* underCar =
        handler->GetTileFromWorldPosition((carAnchor != nullptr ? carAnchor : carObject->transform())->position());
    carObject->DetachFromGrid();

    const auto* grid = RacingServices::Get<GridDataManager>();
    // The demo anchor is shifted left by the columns cut off at the map's left bound: 3 columns
    // with a multiplier of 2 move it by 6 units. A negative bound is treated as 0, and without
    // grid data the anchor is used unshifted.
    const int leftColumns = grid != nullptr ? std::max(grid->LeftOverrideBoundsColumn, 0) : 0;
    const float multiplier = grid != nullptr ? grid->TileSizeMultiplier() : 1.0f;
    const Engine::Vector3 position = tutorialData.TutorialPieceCarDemoAnchorPosition -
                                     Engine::Vector3(static_cast<float>(leftColumns) * multiplier, 0.0f, 0.0f);
    const Engine::Vector3 forward = tutorialData.TutorialPieceCarDemoAnchorForward;
    const float tileSize = handler->TileSize();
    // Two probe points are taken along the driving direction, a tenth of a tile in front of the
    // anchor and half a tile behind it. With a tile size of 2 they lie 0.2 ahead and 1 back.
    const Engine::Vector3 ahead = position + forward * (0.1f * tileSize);
    const Tile* aheadTile = handler->GetTileFromWorldPosition(ahead);
    // If the car already stands on the grid object that the front probe hits, it is left at its
    // position and no new attachment is made.
    if (underCar != nullptr && aheadTile != nullptr && underCar->SnappingGridObject() != nullptr &&
        underCar->SnappingGridObject() == aheadTile->SnappingGridObject())
        return false;

    Engine::Transform* node = carObject->transform();
    // A zero direction gives no rotation to look along, so the car then keeps the one it has.
    if (forward.sqrMagnitude() > kSquaredZeroDistance) node->setRotation(Engine::Quaternion::LookRotation(forward));
    node->setPosition(position);
    const Engine::Vector3 behind = position - forward * (0.5f * tileSize);
    const std::vector<TrackPieceComponent*> aheadPieces = PiecesNearestFirst(aheadTile, position);
    const std::vector<TrackPieceComponent*> behindPieces =
        PiecesNearestFirst(handler->GetTileFromWorldPosition(behind), position);
    // With no track at either probe the car stays at the anchor without being attached to a piece.
    if (aheadPieces.empty() && behindPieces.empty()) return false;
    std::vector<TrackPieceComponent*> connected;
    if (!aheadPieces.empty())
        TrackConnectionHelper::GetAllConnectedTracksPieceComponents(aheadPieces.front(), connected, handler);
    // This asks whether the track behind the anchor joins up with the track in front of it, by
    // looking for the rear pieces among all those reachable from the nearest front piece.
    const bool behindConnected = std::any_of(behindPieces.begin(), behindPieces.end(), [&](auto* piece) {
        return std::find(connected.begin(), connected.end(), piece) != connected.end();
    });
    // When the rear track leads into the front one, the car starts behind and drives across the
    // join. When it does not, or there is no rear track, the car starts in front. With no front
    // track the rear is used, which the check above guarantees to be non-empty.
    const bool useAhead = !aheadPieces.empty() && (!behindConnected || behindPieces.empty());
    const Engine::Vector3 at = useAhead ? ahead : behind;
    TrackPieceComponent* piece = useAhead ? aheadPieces.front() : behindPieces.front();
    node->setPosition(at);
    car->AttachToTrackPiece(piece, at, true);
    return true;
}

void PuzzleTutorialPiecePlacedState::OnThumbsUpAnimationDone() {
    // Guards against a signal that arrives after the step has ended, and against one that is
    // repeated.
    if (!IsCurrent()) return;
    if (Engine::Director* thumbsUp = m_ThumbsUpTimeline.get()) thumbsUp->gameObject()->SetActive(false);
    EndState();
}

void PuzzleTutorialPiecePlacedState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                              const Engine::Marker& marker) {
    // Other markers on the timeline are ignored; only the named signal ends the step.
    if (marker.name == THUMBS_UP_DONE_SIGNAL) OnThumbsUpAnimationDone();
}

void PuzzleTutorialPiecePlacedState::DescribeFields(Engine::FieldTable<PuzzleTutorialPiecePlacedState>& fields) {
    fields.Field("m_ThumbsUpTimeline", &PuzzleTutorialPiecePlacedState::m_ThumbsUpTimeline);
}

// --- CAR_DEMO --------------------------------------------------------------------------

void PuzzleTutorialCarDemoState::PlayStateVO() {
    const PuzzleTutorialContext* context = TutorialContext();
    const PuzzleDataComponent* data = context != nullptr ? context->TutorialPieceDataComponent() : nullptr;
    if (data != nullptr && data->TutorialVO) TryPlayVOQueued(data->TutorialVO->m_TutorialCarDemoVO);
}

void PuzzleTutorialCarDemoState::StartState() {
    PuzzleTutorialState::StartState();
    // The demonstration is over when the car crashes, and also when it finishes or is put back
    // after a fall, so a car that never crashes cannot hold the tutorial.
    Utilities::GameEventDispatcher::AddEventHandler<VehicleCrashEvent>(
        {this, &PuzzleTutorialCarDemoState::OnVehicleCrash});
    Utilities::GameEventDispatcher::AddEventHandler<VehicleRespawnEvent>(
        {this, &PuzzleTutorialCarDemoState::OnVehicleRespawn});
    Utilities::GameEventDispatcher::AddEventHandler<VehicleCrossingFinishLineGameEvent>(
        {this, &PuzzleTutorialCarDemoState::OnVehicleFinish});
    m_Listening = true;
    auto* vehicles = RacingServices::Get<VehicleManager>();
    VehicleComponent* car =
        vehicles != nullptr && !vehicles->Vehicles().empty() ? vehicles->Vehicles().front().get() : nullptr;
    if (car != nullptr) {
        // The car is given its top speed at once, so the demonstration does not depend on it
        // speeding up from rest within a short stretch.
        if (VehicleController* controller = car->GetVehicleController())
            controller->CurrentVelocity = controller->MaxForwardVelocity;
        if (GridObject* carObject = car->OwnerGridObject())
            Grids::GridObjectPlacement::HandleGridObjectPlacement(carObject);
    }
    BuilderModeContext* builder = PuzzleTutorialContext::Builder();
    if (BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr)
        ShowPanel(ui->m_BackButtonPanel.get(), false);
    if (GridTrayController* tray = builder != nullptr ? builder->GetGridTrayController() : nullptr)
        tray->DisableAllTrays(false);
    // Without a car none of the three events can be expected, so the step ends at once. This comes
    // last because ending runs Release, which removes the handlers registered above.
    if (car == nullptr) OnDemonstrationOver();
}

void PuzzleTutorialCarDemoState::OnVehicleCrash(VehicleCrashEvent& /*gameEvent*/) { OnDemonstrationOver(); }

void PuzzleTutorialCarDemoState::OnVehicleRespawn(VehicleRespawnEvent& /*gameEvent*/) { OnDemonstrationOver(); }

void PuzzleTutorialCarDemoState::OnVehicleFinish(VehicleCrossingFinishLineGameEvent& gameEvent) {
    // The event is also raised with a state for the time before the crossing; ending then would
    // cut the demonstration off before the car reaches the line.
    if (gameEvent.CrossingState != VehicleCrossingFinishLineGameEvent::eCrossingState::BEFORE_CROSSING)
        OnDemonstrationOver();
}

void PuzzleTutorialCarDemoState::OnDemonstrationOver() {
    // Several of the events may follow one another, for example a crash and then a respawn. The
    // first ends the step and later ones find it no longer current.
    if (IsCurrent()) EndState();
}

void PuzzleTutorialCarDemoState::Release() {
    if (m_Listening) {
        Utilities::GameEventDispatcher::RemoveEventHandler<VehicleCrashEvent>(
            {this, &PuzzleTutorialCarDemoState::OnVehicleCrash});
        Utilities::GameEventDispatcher::RemoveEventHandler<VehicleRespawnEvent>(
            {this, &PuzzleTutorialCarDemoState::OnVehicleRespawn});
        Utilities::GameEventDispatcher::RemoveEventHandler<VehicleCrossingFinishLineGameEvent>(
            {this, &PuzzleTutorialCarDemoState::OnVehicleFinish});
        m_Listening = false;
    }
    // This stands outside the flag check because the setting was made by the piece-placed step. It
    // has to be reset even if the machine is cleaned up before this step ever started.
    if (auto* vehicles = RacingServices::Get<VehicleManager>()) vehicles->SetForceAttachVehicleOnDrop(false);
}

void PuzzleTutorialCarDemoState::EndState() {
    // The handlers are removed before the base ends the step, so later crashes during normal play
    // do not reach it.
    Release();
    PuzzleTutorialState::EndState();
}

void PuzzleTutorialCarDemoState::CleanUp() {
    PuzzleTutorialState::CleanUp();
    Release();
}

// --- END_STATE -------------------------------------------------------------------------

void PuzzleTutorialEndState::StartState() {
    PuzzleTutorialState::StartState();
    // Reverses the matching calls of the start step: first the two touch switches, then the path
    // arrows.
    SetGridTouches(true);
    SetPathArrowsEnabled(true);
    BuilderModeContext* builder = PuzzleTutorialContext::Builder();
    if (HintManager* hints = HintsOf(builder)) {
        // The hint step set a duration of its own, so the usual one is put back before the
        // inactivity callbacks are enabled again.
        hints->SetInactivityDuration(HintManager::INACTIVITY_DURATION);
        hints->RenableInactivityCallbacks();
    }
    // The tray list was locked on the correct drop and its trays were disabled for the
    // demonstration, so it is unlocked here and the puzzle tray is opened again.
    if (GridScrollItemController* list = PuzzleSceneQueries::TrayList()) list->SetLockTouches(false);
    GridTrayController* tray = builder != nullptr ? builder->GetGridTrayController() : nullptr;
    if (TrayData* puzzleTray = PuzzleSceneQueries::GetTrayData(false); puzzleTray != nullptr && tray != nullptr)
        tray->OpenTray(*puzzleTray, false);
    if (BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr)
        ui->ShowGameFlowButtons(false);
    // There is nothing to wait for, so the step ends within its own start, after the scene has
    // been restored.
    EndState();
}

void PuzzleTutorialEndState::EndState() {
    PuzzleTutorialState::EndState();
    // The host is told last, when the step has already ended, because its callback may clean up
    // the whole machine.
    if (PuzzleTutorialContext* context = TutorialContext()) context->TriggerTutorialEnd();
}

}  // namespace Tamsel::Racing
