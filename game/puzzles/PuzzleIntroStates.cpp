/*
 * Plays the steps of the puzzle intro, each of which starts its effects in StartState and calls
 * EndState when a timer, a tween or a voice line is done. Late callbacks mostly ask IsCurrent
 * first, so a step that was left does not end the machine's next one. Timers advance only through
 * UpdateState, while tweens run by themselves and are killed in CleanUp and SkipState. Camera
 * steps raise the priority of their own virtual camera and lower it when done, handing the view
 * back to the builder camera. SkipState sets the end look without calling EndState, because
 * SkipIntro moves the machine on.
 */
#include "game/puzzles/PuzzleIntroStates.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/meta/settings/UserPreferences.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayData.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/puzzles/PuzzleSceneQueries.h"
#include "game/puzzles/PuzzleSolutionManager.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/tracks/finish/PuzzleFinishLineComponent.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Puzzle::PuzzleIntroStateMachine::GridObjectRevealer;
using Puzzle::PuzzleIntroStateMachine::TileRevealer;
using BuilderSounds = Audio::BuilderModeAudioEvents;

namespace {

constexpr std::string_view kEndPieceId = "EndPiece";

GridObject* StartPiece() {
    const auto* manager = RacingServices::Get<GridObjectManager>();
    return manager != nullptr ? manager->GetStartPiece() : nullptr;
}

GridObject* EndPiece() {
    const auto* manager = RacingServices::Get<GridObjectManager>();
    return manager != nullptr ? manager->GetUniqueGridObject(kEndPieceId) : nullptr;
}

// Gives null both without a vehicle manager and with an empty vehicle list; callers fall back on
// the start piece or do nothing.
VehicleComponent* FirstCar() {
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    return vehicles != nullptr && !vehicles->Vehicles().empty() ? vehicles->Vehicles().front().get() : nullptr;
}

Engine::Camera* BuilderMainCamera() {
    const BuilderModeContext* builder = PuzzleIntroContext::Builder();
    const BuilderModeCameraController* camera =
        builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    return camera != nullptr ? camera->MainCamera() : nullptr;
}

// Drops the result of the call, so it suits lines nobody waits for; a step that waits for the end
// calls the controller directly.
void PlayVO(std::string_view name, VOController::VoiceoverCallback onEnd = {}) {
    VOController::PlayVoiceOver(name, std::move(onEnd), 0.5f);
}

void SetPriority(Engine::Rig::VirtualCamera* camera, int priority) {
    if (camera != nullptr) camera->SetPriority(priority);
}

/// Sets the path to the points (roll 0) and the cart to its start.
void SetPath(Engine::Rig::SmoothPath* path, Engine::Rig::DollyCart* cart, const std::vector<Engine::Vector3>& points) {
    if (path != nullptr) {
        // Old waypoints go first, so a step started again does not append to its former path.
        // Points arrive in world space and are stored in the path's local space.
        path->m_Waypoints.clear();
        for (const Engine::Vector3& point : points)
            path->m_Waypoints.push_back({path->transform()->InverseTransformPoint(point), 0.0f});
        // The path length depends on the waypoints just replaced; callers read PathLength after
        // this to set the end of their tween.
        path->InvalidateDistanceCache();
    }
    if (cart != nullptr) cart->SetCartPosition(0.0f);
}

GridTrayController* TrayController() {
    BuilderModeContext* builder = PuzzleIntroContext::Builder();
    return builder != nullptr ? builder->GetGridTrayController() : nullptr;
}

}  // namespace

// --- START_PIECE -----------------------------------------------------------------------

std::string_view PuzzleIntroStartPieceState::IntroSequenceVO(int ftuxStep) {
    // An empty result means there is no line to play, and StartState then waits for none.
    return ftuxStep == PuzzleIntroContext::UNSKIPPABLE_FTUX_STEP ? FIRST_PUZZLE_INTRO_VO : std::string_view{};
}

void PuzzleIntroStartPieceState::Initialize(MachineContext* context) {
    PuzzleIntroState::Initialize(context);
    m_StateTimer.SetIsHandlingPauseManager(true);
    // The voice callback holds a weak reference to this token. Replacing it here or dropping it in
    // CleanUp turns callbacks of an earlier run into no-ops.
    m_Alive = std::make_shared<bool>(true);
}

void PuzzleIntroStartPieceState::StartState() {
    PuzzleIntroState::StartState();
    // Both flags belong to one run: the step ends when the car is shown and no line is awaited,
    // whichever comes last.
    m_IsWaitingForVOEnd = false;
    m_HasShownPuzzleVehicle = false;
    if (!PuzzleIntroContext::IsFtuxCompleted()) {
        const std::string_view vo = IntroSequenceVO(PuzzleIntroContext::CurrentFtuxStep());
        if (!vo.empty() && Settings::UserPreferences::VoiceoversEnabled()) {
            // Set before the call, so an end reported while the call is still running clears the
            // flag and is not overwritten afterwards.
            m_IsWaitingForVOEnd = true;
            std::weak_ptr<bool> alive = m_Alive;
            // A line the voice-over manager cannot take reports no end: nothing is awaited then.
            if (!VOController::PlayVoiceOver(
                    vo,
                    [this, alive](VOController::VoiceoverResource*) {
                        if (!alive.expired()) OnVOEnded();
                    },
                    0.5f))
                m_IsWaitingForVOEnd = false;
        }
    } else if (!PuzzleSceneQueries::TryTriggerSecondOrThirdPuzzleVO(SECOND_PUZZLE_INTRO_VO, THIRD_PUZZLE_INTRO_VO)) {
        PlayVO(WELCOME_VO);
    }
    if (PuzzleIntroContext* context = IntroContext()) context->SetupZoom(START_PIECE_ZOOM_MULTIPLIER);
    if (DynamicCameraHandler* camera = PuzzleIntroContext::Camera()) {
        // Dead zone and damping are off while the camera is placed, so it jumps to the start piece
        // instead of gliding there; damping comes back once the target is set.
        camera->SetDeadZoneEnabled(false);
        camera->SetDampingEnabled(false);
        camera->SetCameraZoom(1.0f, true);
        GridObject* start = StartPiece();
        const auto* component =
            start != nullptr ? start->GetGridObjectComponent<RaceStartTrackPieceComponent>() : nullptr;
        const Engine::Transform* anchor = component != nullptr ? component->PuzzleIntroCameraAnchor() : nullptr;
        // A start piece without a camera anchor is framed by its own position, and without a start
        // piece the target stays as it was.
        if (anchor == nullptr && start != nullptr) anchor = start->transform();
        if (anchor != nullptr) camera->SetCameraTargetPosition(anchor->position(), true);
        camera->SetDampingEnabled(true);
    }
    // The same timer serves twice: first for the wait until the particles, then in
    // SpawnPuzzleVehicle for the wait until the step ends. OnDone therefore has to be set anew
    // before each start.
    m_StateTimer.OnDone = [this] { OnParticlesTime(); };
    m_StateTimer.Start(TIME_UNTIL_PARTICLES);
}

void PuzzleIntroStartPieceState::OnParticlesTime() {
    m_StateTimer.OnDone = nullptr;
    if (!IsCurrent()) return;
    if (Engine::Transform* particles = m_ParticleContainer.get()) {
        // The particles go where the car stands. Without a car they use the start piece's anchor
        // for player one, and without that they stay where the scene put them.
        const VehicleComponent* car = FirstCar();
        const Engine::Transform* at = car != nullptr ? car->transform() : nullptr;
        if (at == nullptr)
            if (GridObject* start = StartPiece())
                if (const auto* component = start->GetGridObjectComponent<RaceStartTrackPieceComponent>())
                    at = component->GetVehicleStartAnchor(GameEnums::ePlayerID::PLAYER_ONE);
        if (at != nullptr) particles->setPosition(at->position());
    }
    Engine::Director* appear = m_CarAppearTimeline.get();
    BuilderSounds::TriggerEvent(BuilderSounds::eEventType::CAR_ON);
    // With a sequence, the car shows when its marker reaches OnNotify; a sequence lacking the
    // spawn signal would leave the step without its car and its end.
    if (appear != nullptr && appear->playableAsset() != nullptr)
        appear->Play();
    else
        SpawnPuzzleVehicle();  // without a sequence the car shows at once
}

// Shared by the normal course and the skip. Clearing the hide flag along with activating the car
// keeps the two in agreement, and the shown flag lets OnVOEnded end the step.
void PuzzleIntroStartPieceState::ShowVehicle() {
    if (VehicleComponent* car = FirstCar()) car->gameObject()->SetActive(true);
    PuzzleSceneQueries::SetHidePuzzleVehicleAtStart(false);
    m_HasShownPuzzleVehicle = true;
}

void PuzzleIntroStartPieceState::SpawnPuzzleVehicle() {
    ShowVehicle();
    // While the line is still playing, no end timer starts and OnVOEnded ends the step instead. If
    // the line ended before the car showed, this timer ends it.
    if (m_IsWaitingForVOEnd || !IsCurrent()) return;
    m_StateTimer.OnDone = [this] {
        m_StateTimer.OnDone = nullptr;
        if (IsCurrent()) EndState();
    };
    m_StateTimer.Start(TIME_UNTIL_STATE_END);
}

void PuzzleIntroStartPieceState::OnVOEnded() {
    m_IsWaitingForVOEnd = false;
    // The car shows first when the line is the longer one: the step ends with the line.
    if (IsCurrent() && m_HasShownPuzzleVehicle) EndState();
}

void PuzzleIntroStartPieceState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                          const Engine::Marker& marker) {
    // Markers with other names are ignored, so the sequence may carry further signals.
    if (marker.name == SPAWN_VEHICLE_SIGNAL) SpawnPuzzleVehicle();
}

void PuzzleIntroStartPieceState::UpdateState(float deltaTime) {
    PuzzleIntroState::UpdateState(deltaTime);
    m_StateTimer.UpdateTimer(deltaTime);
}

// Stops both ways back into the step: the timer with its callback, and the voice line through the
// released token.
void PuzzleIntroStartPieceState::CleanUp() {
    PuzzleIntroState::CleanUp();
    m_StateTimer.Stop();
    m_StateTimer.OnDone = nullptr;
    m_Alive.reset();
}

void PuzzleIntroStartPieceState::SkipState() {
    if (Engine::Director* appear = m_CarAppearTimeline.get(); appear != nullptr && appear->isPlaying()) {
        // Evaluating at the full duration puts the animated objects in their last pose; stopping
        // alone would leave them wherever the sequence had got to.
        appear->setTime(appear->duration());
        appear->Evaluate();
        appear->Stop();
    }
    // Comes after the sequence is evaluated, so a timer that a spawn signal might start during it
    // is stopped as well.
    m_StateTimer.Stop();
    m_StateTimer.OnDone = nullptr;
    m_IsWaitingForVOEnd = false;
    // Calls ShowVehicle rather than SpawnPuzzleVehicle, since the latter could start the end timer
    // again.
    ShowVehicle();
}

void PuzzleIntroStartPieceState::DescribeFields(Engine::FieldTable<PuzzleIntroStartPieceState>& fields) {
    fields.Field("m_CarAppearTimeline", &PuzzleIntroStartPieceState::m_CarAppearTimeline);
    fields.Field("m_ParticleContainer", &PuzzleIntroStartPieceState::m_ParticleContainer);
}

// --- CAMERA_PATH by pan ----------------------------------------------------------------

void PuzzleIntroCameraPanState::Initialize(MachineContext* context) {
    PuzzleIntroState::Initialize(context);
    // The revealers are built here and not in StartState, because constructing them is what hides
    // the island: it has to be sunk before the pan begins.
    m_TileRevealers.clear();
    m_GridObjectRevealers.clear();
    const auto* handler = RacingServices::Get<GridHandler>();
    const Grid* grid = handler != nullptr ? handler->GetGrid() : nullptr;
    float terrainHeight = 0.0f;
    if (grid != nullptr) {
        for (const Engine::Ref<Tile>& tile : grid->Tiles())
            if (tile.get() != nullptr) m_TileRevealers.emplace_back(tile.get());
        // The first tile's height stands for the whole grid; without a grid or a first tile,
        // objects are sunk relative to 0.
        if (!grid->Tiles().empty() && grid->Tiles().front().get() != nullptr)
            terrainHeight = grid->Tiles().front()->GetTerrainHeight();
    }
    // The start piece gets no revealer and stays in place, as the car appears on it before the
    // pan.
    if (const auto* manager = RacingServices::Get<GridObjectManager>())
        for (const Engine::Ref<GridObject>& object : manager->SnappingGridObjects())
            if (object.get() != nullptr && !object->HasGridObjectComponent<RaceStartTrackPieceComponent>())
                m_GridObjectRevealers.emplace_back(object.get(), terrainHeight);
    m_EndDelayTimer.SetIsHandlingPauseManager(true);
    // Set once per Initialize and kept between runs; CleanUp removes it, so the step needs
    // Initialize again before it can end by this timer.
    m_EndDelayTimer.OnDone = [this] {
        if (IsCurrent()) EndState();
    };
}

std::pair<Engine::Transform*, Engine::Transform*> PuzzleIntroCameraPanState::OrderAnchors(Engine::Transform* left,
                                                                                          Engine::Transform* right,
                                                                                          Engine::Vector3 start) {
    // With an anchor missing there is nothing to compare, so the pair goes back in the given order
    // and StartState leaves out the null one.
    if (left == nullptr || right == nullptr) return {left, right};
    // Squared distances are enough for a comparison. With the start at x 0, left at 10 and right
    // at 4, they are 100 and 16, so the pan runs from right to left. On a tie the left anchor
    // stays first.
    const float toLeft = (left->position() - start).sqrMagnitude();
    const float toRight = (right->position() - start).sqrMagnitude();
    return toRight < toLeft ? std::pair{right, left} : std::pair{left, right};
}

void PuzzleIntroCameraPanState::StartState() {
    PuzzleIntroState::StartState();
    // The loop runs until OnPanComplete stops it; when the intro is skipped, SkipIntro sends the
    // stop event itself.
    BuilderSounds::TriggerEvent(BuilderSounds::eEventType::START_LOOP_TERRAIN_SPROUT);
    GridObject* end = EndPiece();
    const auto* finish = end != nullptr ? end->GetGridObjectComponent<PuzzleFinishLineComponent>() : nullptr;
    // The finish line's camera anchor is preferred, then the end piece itself; with neither, the
    // pan ends without retargeting the builder camera.
    m_EndPositionAnchor = finish != nullptr && finish->PuzzleIntroCameraAnchor() != nullptr
                              ? finish->PuzzleIntroCameraAnchor()
                              : (end != nullptr ? end->transform() : nullptr);
    const GridObject* start = StartPiece();
    const auto [first, second] =
        OrderAnchors(m_LeftAnchor.get(), m_RightAnchor.get(),
                     start != nullptr ? start->transform()->position() : Engine::Vector3::zero);
    std::vector<Engine::Vector3> points;
    for (const Engine::Transform* anchor : {first, second})
        if (anchor != nullptr) points.push_back(anchor->position());
    SetPath(m_Path.get(), m_Cart.get(), points);
    // Balanced by the lower priority set in EndState and SkipState; without that this shot would
    // keep its claim on the view.
    SetPriority(m_VirtualCamera.get(), SHOT_PRIORITY);
    // Despite its name this is a distance along the path, running from 0 to the path length, and
    // it goes to the cart unchanged.
    m_PathRatio = 0.0f;
    const float length = m_Path.get() != nullptr ? m_Path->PathLength() : 0.0f;
    m_PathPositionTweener.Kill();
    // The pan takes the same time whatever the path length, so a longer path means a faster
    // camera. The setter also moves the cart through OnPanUpdate.
    m_PathPositionTweener = Tweens::To<float>([this] { return m_PathRatio; },
                                              [this](float value) {
                                                  m_PathRatio = value;
                                                  OnPanUpdate();
                                              },
                                              length, CAMERA_PAN_DURATION)
                                .SetEase(Ease::Linear)
                                .SetTarget(static_cast<const Engine::Object*>(this))
                                .OnComplete([this] { OnPanComplete(); });
    // Raises what is in view right away, without waiting for the first UpdateState.
    RevealTilesInView();
}

void PuzzleIntroCameraPanState::OnPanUpdate() {
    const float length = m_Path.get() != nullptr ? m_Path->PathLength() : 0.0f;
    // The constant is a share of the path and is scaled to a distance here: a share of 0.5 on a
    // path of length 20 would be passed at 10. From there on the builder camera is prepared at the
    // end piece, while this shot still has priority.
    if (m_PathRatio > END_ZOOM_PATH_RATIO * length)
        if (DynamicCameraHandler* camera = PuzzleIntroContext::Camera()) {
            camera->SetCameraZoom(1.0f, false);
            if (const Engine::Transform* end = m_EndPositionAnchor.get())
                camera->SetCameraTargetPosition(end->position(), true);
        }
    if (Engine::Rig::DollyCart* cart = m_Cart.get()) cart->SetCartPosition(m_PathRatio);
}

void PuzzleIntroCameraPanState::OnPanComplete() {
    BuilderSounds::TriggerEvent(BuilderSounds::eEventType::STOP_LOOP_TERRAIN_SPROUT);
    // Tiles reached last have only begun to rise, so the step waits for the longer of the two
    // durations: with 0.5 and 0.8 it waits 0.8.
    m_EndDelayTimer.Start(std::max(m_TileRevealDuration, m_GridObjectRevealDuration));
}

void PuzzleIntroCameraPanState::RevealTilesInView() {
    const Engine::Camera* camera = BuilderMainCamera();
    if (camera == nullptr) return;
    // Only the x of the point at the bottom centre of the view is used, so the reveal zone is a
    // band across the grid that takes no account of depth.
    RevealTilesAround(camera->ViewportToWorldPoint(Engine::Vector3(0.5f, 0.0f, 0.0f)).x);
}

void PuzzleIntroCameraPanState::RevealTilesAround(float x) {
    for (TileRevealer& tile : m_TileRevealers) {
        const float tileX = tile.TilePosition();
        // Both edges belong to the zone: around x 10 with a half width of 3, tiles from 7 to 13
        // rise. Raised tiles are passed over, so repeated calls with overlapping zones do no harm
        // to running tweens.
        if (tile.Revealed() || tileX < x - m_ThresholdZoneHalfWidth || tileX > x + m_ThresholdZoneHalfWidth) continue;
        tile.RevealTile(m_TileRevealDuration);
        const GridObject* onTile = tile.GridObject();
        if (onTile == nullptr) continue;
        // An object rises with the first of its tiles to be revealed. A later tile that names the
        // same object finds it already marked and starts nothing.
        for (GridObjectRevealer& object : m_GridObjectRevealers)
            if (!object.Revealed() && object.GridObject() == onTile) {
                object.RevealGridObject(m_GridObjectRevealDuration);
                break;
            }
    }
}

void PuzzleIntroCameraPanState::UpdateState(float deltaTime) {
    PuzzleIntroState::UpdateState(deltaTime);
    // Runs before the timer, which may end the step: tiles that just came into view begin their
    // normal raise and are then left alone by RevealAll.
    RevealTilesInView();
    m_EndDelayTimer.UpdateTimer(deltaTime);
}

// Covers what the zone did not reach, using duration 0 to place it at once. Raises already under
// way are marked as revealed and carry on to their end.
void PuzzleIntroCameraPanState::RevealAll() {
    for (TileRevealer& tile : m_TileRevealers)
        if (!tile.Revealed()) tile.RevealTile(0.0f);
    for (GridObjectRevealer& object : m_GridObjectRevealers)
        if (!object.Revealed()) object.RevealGridObject(0.0f);
}

void PuzzleIntroCameraPanState::EndState() {
    PuzzleIntroState::EndState();
    // The band may have missed tiles at the edges of the grid; they would stay sunk during play
    // without this.
    RevealAll();
    SetPriority(m_VirtualCamera.get(), SHOT_DONE_PRIORITY);
}

void PuzzleIntroCameraPanState::CleanUp() {
    PuzzleIntroState::CleanUp();
    m_EndDelayTimer.Stop();
    m_EndDelayTimer.OnDone = nullptr;
    m_PathPositionTweener.Kill();
    // The tweens are stopped before the revealers that own them are cleared. Nothing is raised
    // here: after the clear, RevealAll has nothing left to work on.
    for (TileRevealer& tile : m_TileRevealers) tile.CleanUp();
    for (GridObjectRevealer& object : m_GridObjectRevealers) object.CleanUp();
    m_TileRevealers.clear();
    m_GridObjectRevealers.clear();
}

void PuzzleIntroCameraPanState::SkipState() {
    m_PathPositionTweener.Kill();
    m_EndDelayTimer.Stop();
    SetPriority(m_VirtualCamera.get(), SHOT_DONE_PRIORITY);
    DynamicCameraHandler* handler = PuzzleIntroContext::Camera();
    Engine::Camera* main = BuilderMainCamera();
    const Engine::Rig::VirtualCamera* dynamic = handler != nullptr ? handler->VirtualCamera() : nullptr;
    // Copies rotation and field of view from the builder's virtual camera, so the picture matches
    // that framing at once instead of keeping the pan's angle.
    if (main != nullptr && dynamic != nullptr) {
        main->transform()->setRotation(dynamic->transform()->rotation());
        main->fieldOfView = dynamic->m_Lens.FieldOfView;
    }
    RevealAll();
}

void PuzzleIntroCameraPanState::DescribeFields(Engine::FieldTable<PuzzleIntroCameraPanState>& fields) {
    fields.Field("m_VirtualCamera", &PuzzleIntroCameraPanState::m_VirtualCamera);
    fields.Field("m_Path", &PuzzleIntroCameraPanState::m_Path);
    fields.Field("m_Cart", &PuzzleIntroCameraPanState::m_Cart);
    fields.Field("m_LeftAnchor", &PuzzleIntroCameraPanState::m_LeftAnchor);
    fields.Field("m_RightAnchor", &PuzzleIntroCameraPanState::m_RightAnchor);
    fields.Field("m_ThresholdZoneHalfWidth", &PuzzleIntroCameraPanState::m_ThresholdZoneHalfWidth);
    fields.Field("m_TileRevealDuration", &PuzzleIntroCameraPanState::m_TileRevealDuration);
    fields.Field("m_GridObjectRevealDuration", &PuzzleIntroCameraPanState::m_GridObjectRevealDuration);
}

// --- CAMERA_PATH over the solution -----------------------------------------------------

std::vector<Engine::Vector3> PuzzleIntroCameraPathState::Waypoints(Engine::Vector3 start, Engine::Vector3 end) {
    // Each solved segment adds its start and end anchor, in the manager's order. Two segments give
    // 2 * 2 + 2 = 6 points; without a manager or segments the path runs straight from start to
    // end.
    std::vector<Engine::Vector3> points{start};
    if (const auto* solutions = RacingServices::Get<PuzzleSolutionManager>())
        for (const SolvedSegment& segment : solutions->SolvedSegments()) {
            points.push_back(segment.StartSegmentAnchor.m_AnchorPosition);
            points.push_back(segment.EndSegmentAnchor.m_AnchorPosition);
        }
    points.push_back(end);
    return points;
}

void PuzzleIntroCameraPathState::StartState() {
    PuzzleIntroState::StartState();
    const GridObject* start = StartPiece();
    const GridObject* end = EndPiece();
    // Kept as a value for the tween's setter, which aims at it on each step; without an end piece
    // it is the world origin.
    m_EndPiecePosition = end != nullptr ? end->transform()->position() : Engine::Vector3::zero;
    SetPath(m_Path.get(), m_Cart.get(),
            Waypoints(start != nullptr ? start->transform()->position() : Engine::Vector3::zero, m_EndPiecePosition));
    SetPriority(m_VirtualCamera.get(), PuzzleIntroCameraPanState::SHOT_PRIORITY);
    m_PathPosition = 0.0f;
    const float length = m_Path.get() != nullptr ? m_Path->PathLength() : 0.0f;
    m_PathPositionTweener.Kill();
    // Speed based, so PATH_SPEED is units per second and not a duration: at a speed of 10, a path
    // of length 30 would take 3 seconds. Longer solutions therefore take longer to show.
    m_PathPositionTweener = Tweens::To<float>([this] { return m_PathPosition; },
                                              [this](float value) {
                                                  m_PathPosition = value;
                                                  // An absolute distance along the path, unlike the
                                                  // share used by the pan; a path no longer than this
                                                  // does not retarget the builder camera.
                                                  if (m_PathPosition > LOOK_AT_END_DISTANCE)
                                                      if (DynamicCameraHandler* camera = PuzzleIntroContext::Camera())
                                                          camera->SetCameraTargetPosition(m_EndPiecePosition, true);
                                                  if (Engine::Rig::DollyCart* cart = m_Cart.get())
                                                      cart->SetCartPosition(m_PathPosition);
                                              },
                                              length, PATH_SPEED)
                                .SetSpeedBased()
                                .SetEase(Ease::Linear)
                                .SetTarget(static_cast<const Engine::Object*>(this))
                                .OnComplete([this] {
                                    // The priority is lowered even if the step is no longer
                                    // current; only ending the step depends on that.
                                    SetPriority(m_VirtualCamera.get(), PuzzleIntroCameraPanState::SHOT_DONE_PRIORITY);
                                    if (IsCurrent()) EndState();
                                });
}

void PuzzleIntroCameraPathState::CleanUp() {
    PuzzleIntroState::CleanUp();
    m_PathPositionTweener.Kill();
}

// Leaves the position along the path as it is, since the lowered priority takes this shot's claim
// on the view away.
void PuzzleIntroCameraPathState::SkipState() {
    m_PathPositionTweener.Kill();
    SetPriority(m_VirtualCamera.get(), PuzzleIntroCameraPanState::SHOT_DONE_PRIORITY);
}

void PuzzleIntroCameraPathState::DescribeFields(Engine::FieldTable<PuzzleIntroCameraPathState>& fields) {
    fields.Field("m_VirtualCamera", &PuzzleIntroCameraPathState::m_VirtualCamera);
    fields.Field("m_Path", &PuzzleIntroCameraPathState::m_Path);
    fields.Field("m_Cart", &PuzzleIntroCameraPathState::m_Cart);
}

// --- FINISH_LINE -----------------------------------------------------------------------

Engine::MeshRenderer* PuzzleIntroFinishLineState::FindToken() {
    const GridObject* end = EndPiece();
    if (end == nullptr) return nullptr;
    const AssetVisual* visual = end->Visual();
    // The search covers the piece's visual if it has one, otherwise the whole piece.
    Engine::GameObject* root = visual != nullptr ? visual->gameObject() : end->gameObject();
    // Inactive children are included, because LookUpToken deactivates the token and it must still
    // be found afterwards. The first renderer with the matching name wins.
    for (Engine::MeshRenderer* renderer : root->GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (renderer->gameObject()->name() == RAL_LUX_TOKEN_NAME) return renderer;
    return nullptr;
}

void PuzzleIntroFinishLineState::LookUpToken() {
    m_Token = FindToken();
    if (Engine::MeshRenderer* token = m_Token.get()) token->gameObject()->SetActive(false);
}

void PuzzleIntroFinishLineState::Initialize(MachineContext* context) {
    PuzzleIntroState::Initialize(context);
    // Looking the token up also hides it, so it is out of sight during the steps that come before
    // this one.
    LookUpToken();
    m_StateEndTimer = ManualUpdateTimer(STATE_DURATION);
    m_StateEndTimer.SetIsHandlingPauseManager(true);
}

void PuzzleIntroFinishLineState::StartState() {
    PuzzleIntroState::StartState();
    m_StateEndTimer.OnDone = [this] {
        m_StateEndTimer.OnDone = nullptr;
        if (IsCurrent()) EndState();
    };
    // The fixed duration alone ends the step; neither the wheel's sequence nor the voice line is
    // waited for.
    m_StateEndTimer.Start(STATE_DURATION);
    BuilderSounds::TriggerEvent(BuilderSounds::eEventType::RED_WHEEL_INTRO);
    if (Engine::MeshRenderer* token = m_Token.get()) token->gameObject()->SetActive(true);
    GridObject* end = EndPiece();
    const auto* finish = end != nullptr ? end->GetGridObjectComponent<PuzzleFinishLineComponent>() : nullptr;
    if (Engine::Director* wheel = finish != nullptr ? finish->WheelAppearTimeline() : nullptr) wheel->Play();
    // The token line belongs to the first puzzle's onboarding step; at other steps the token
    // appears without speech.
    if (PuzzleIntroContext::CurrentFtuxStep() == PuzzleIntroContext::UNSKIPPABLE_FTUX_STEP)
        PlayVO(FIRST_PUZZLE_TOKEN_VO);
}

void PuzzleIntroFinishLineState::UpdateState(float deltaTime) {
    PuzzleIntroState::UpdateState(deltaTime);
    // A token that turns up late is hidden and stays so.
    if (m_Token.get() == nullptr) LookUpToken();
    m_StateEndTimer.UpdateTimer(deltaTime);
}

void PuzzleIntroFinishLineState::CleanUp() {
    PuzzleIntroState::CleanUp();
    m_StateEndTimer.Stop();
    m_StateEndTimer.OnDone = nullptr;
}

void PuzzleIntroFinishLineState::SkipState() {
    GridObject* end = EndPiece();
    const auto* finish = end != nullptr ? end->GetGridObjectComponent<PuzzleFinishLineComponent>() : nullptr;
    if (Engine::Director* wheel = finish != nullptr ? finish->WheelAppearTimeline() : nullptr;
        wheel != nullptr && wheel->isPlaying()) {
        // As with the car's sequence, the wheel is set to its last pose before it is stopped, and
        // only if it is playing.
        wheel->setTime(wheel->duration());
        wheel->Evaluate();
        wheel->Stop();
    }
    m_StateEndTimer.Stop();
    m_StateEndTimer.OnDone = nullptr;
    // Needed because the lookup hid the token and StartState, which shows it, may not have run
    // when the intro is skipped.
    if (Engine::MeshRenderer* token = m_Token.get()) token->gameObject()->SetActive(true);
}

// --- FINAL -----------------------------------------------------------------------------

void PuzzleIntroFinalState::Initialize(MachineContext* context) {
    PuzzleIntroState::Initialize(context);
    TrayData* tray = PuzzleSceneQueries::GetTrayData(false);
    // The second request is made only when the first gives a tray without items; a null from
    // either leaves list and controller untouched.
    if (tray != nullptr && tray->ItemIds().empty()) tray = PuzzleSceneQueries::GetTrayData(true);
    if (tray == nullptr) return;
    if (GridScrollItemController* list = PuzzleSceneQueries::TrayList()) list->PopulateScrollData(*tray);
    if (GridTrayController* controller = TrayController()) controller->SetTrayData(tray);
}

void PuzzleIntroFinalState::SetContainersScale(Engine::Vector3 scale) {
    // Remembered because the tween reads its current value from here, not from the containers, of
    // which there may be none or several.
    m_TrayScale = scale;
    if (GridScrollItemController* list = PuzzleSceneQueries::TrayList())
        for (const Engine::Ref<Engine::GameObject>& container : list->ItemContainers)
            if (container.get() != nullptr) container->transform()->setLocalScale(scale);
}

void PuzzleIntroFinalState::StartState() {
    PuzzleIntroState::StartState();
    if (GridTrayController* controller = TrayController()) {
        // Collapsing first gives the tray a known state, so the forced opening starts from the
        // same point whether it was open or closed before.
        controller->CollapseTray();
        controller->ForceUncollapseTray();
    }
    // The items have to vanish before the tween is made: it waits out its delay first, and they
    // would show at full size until then.
    SetContainersScale(Engine::Vector3::zero);
    m_TrayScaleTweener.Kill();
    // The end of this growth is what ends the step; the camera's way back to the start piece is
    // not waited for.
    m_TrayScaleTweener = Tweens::To<Engine::Vector3>([this] { return m_TrayScale; },
                                                     [this](Engine::Vector3 value) { SetContainersScale(value); },
                                                     m_TrayTargetScale, TRAY_SCALE_DURATION)
                             .SetDelay(TRAY_SCALE_DELAY)
                             .SetEase(Ease::OutBounce)
                             .SetTarget(static_cast<const Engine::Object*>(this))
                             .OnComplete([this] {
                                 if (IsCurrent()) EndState();
                             });
    // Takes back the zoom set by START_PIECE, and does so before the default zoom is read, so that
    // value comes from the default data.
    if (PuzzleIntroContext* context = IntroContext()) context->RevertZoom();
    if (DynamicCameraHandler* camera = PuzzleIntroContext::Camera())
        camera->SetCameraZoom(camera->CurrentCameraData().DefaultZoom(), true);
    BuilderModeContext* builder = PuzzleIntroContext::Builder();
    // The camera was last aimed at the end piece, so it is led back to where the player begins.
    if (BuilderModeCameraController* camera = builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr)
        camera->MoveCameraTowardGridObject(StartPiece());
}

void PuzzleIntroFinalState::CleanUp() {
    PuzzleIntroState::CleanUp();
    m_TrayScaleTweener.Kill();
}

void PuzzleIntroFinalState::SkipState() {
    if (DynamicCameraHandler* camera = PuzzleIntroContext::Camera()) {
        // Without damping the zoom takes effect directly and does not drift in after the skip.
        camera->SetDampingEnabled(false);
        camera->SetCameraZoom(camera->CurrentCameraData().DefaultZoom(), true);
    }
    // Killed before the final scale is written, as a running tween would overwrite it with a
    // smaller one on its next step.
    m_TrayScaleTweener.Kill();
    SetContainersScale(m_TrayTargetScale);
    if (GridTrayController* controller = TrayController()) {
        controller->CollapseTray();
        controller->ForceUncollapseTray();
    }
}

// --- END -------------------------------------------------------------------------------

void PuzzleIntroEndState::StartState() {
    PuzzleIntroState::StartState();
    // Listeners hear that the intro is over before the step itself ends, and the handover line
    // plays on without being awaited. The step holds nothing to wait for, so it starts and ends in
    // one call.
    BuilderModeIntroEndedGameEvent ended;
    Utilities::GameEventDispatcher::DispatchEvent(ended);
    PlayVO(HANDOVER_VO);
    EndState();
}

}  // namespace Tamsel::Racing
