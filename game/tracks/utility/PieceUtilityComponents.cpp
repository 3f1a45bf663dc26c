/*
 * Gives track pieces their small behaviours through the grid-object hooks: sound, booster look,
 * state machines, terrain painting, direction-dependent objects, spinning parts, forced turning
 * and exemption from the disconnected look. Each hook runs the base version first and then its own
 * work. What depends on the race's direction is read from the track piece, mostly through
 * IsPieceConnectedBackwards, and is settled on validation or looked up again on each update.
 * RegisterPieceUtilityTypes makes these types, and some related ones, known to the type registry
 * by name.
 */
#include "game/tracks/utility/PieceUtilityComponents.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/motion/Director.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/ClearShotChildCamera.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/GridPainter.h"
#include "game/tracks/utility/AccessibilityComponent.h"
#include "game/tracks/collision/BillboardCollider.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/switching/GrindingTrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/tracks/machines/SpecialPieceGridComponents.h"
#include "game/tracks/switching/SwitchingTrackPiece.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

namespace {

GameSceneContext* PieceUtilitySceneContext() {
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
}

// A missing wrapper or context reads as not racing, so callers need no null check of their own.
bool PieceUtilityIsRacingScene() {
    const GameSceneContext* context = PieceUtilitySceneContext();
    return context != nullptr && context->IsRacingMode();
}

void PieceUtilitySetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

// Sets the angles outright instead of adding to them, so calling it twice with the same value
// changes nothing.
void PieceUtilitySetLocalEuler(const std::vector<Engine::Ref<Engine::Transform>>& parts, Engine::Vector3 euler) {
    for (const auto& part : parts)
        if (part) part->setLocalEulerAngles(euler);
}

}  // namespace

// No piece means not backwards: a component whose piece reference is empty behaves as on a forward
// piece instead of failing.
bool IsPieceConnectedBackwards(const TrackPieceComponent* piece) {
    return piece != nullptr && piece->IsConnectedBackwards();
}

// ---------------------------------------------------------------- idle loop

void IdleLoopingAudioComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    GridObject* owner = OwnerGridObject();
    // The sound belongs to the owner's game object when there is one, otherwise to the component's
    // own. The event is sent even when its type is still the default NONE.
    Audio::StadiumAudioEvents::TriggerEvent(m_StartEventType, owner != nullptr ? owner->gameObject() : gameObject());
}

void IdleLoopingAudioComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    GridObject* owner = OwnerGridObject();
    // No flag records whether the loop was started, so the stop event goes out at each clean-up,
    // even if no race began.
    Audio::StadiumAudioEvents::TriggerEvent(m_StopEventType, owner != nullptr ? owner->gameObject() : gameObject());
}

void IdleLoopingAudioComponent::DescribeFields(Engine::FieldTable<IdleLoopingAudioComponent>& fields) {
    fields.Field("m_StartEventType", &IdleLoopingAudioComponent::m_StartEventType);
    fields.Field("m_StopEventType", &IdleLoopingAudioComponent::m_StopEventType);
}

// ---------------------------------------------------------------- booster

void BoosterVisualComponent::SetTimeline(Engine::Director* timeline) { m_Timeline = timeline; }

void BoosterVisualComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    Engine::Director* timeline = m_Timeline.get();
    if (timeline == nullptr) return;
    // The direction is looked up on every update, so the animation turns round as soon as the
    // piece reports another connection, without waiting for a validation.
    const float direction = IsPieceConnectedBackwards(m_TrackPieceComponent.get()) ? -1.0f : 1.0f;
    const auto duration = static_cast<float>(timeline->duration());
    // Modulo below needs a positive period, so a timeline without length is neither moved nor
    // evaluated.
    if (duration <= 0.0f) return;
    // The timeline's own time is the only record of progress. For a duration of 3, a step of 0.05
    // takes 2.98 to 3.03 going forward and 0.02 to -0.03 going backwards; both lie outside the
    // loop and are passed through Modulo.
    const float time = static_cast<float>(timeline->time()) + direction * deltaTime;
    timeline->setTime(Utilities::TRUtilities::Modulo(time, duration));
    // Evaluate follows setTime so that it works on the new time.
    timeline->Evaluate();
}

void BoosterVisualComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    const bool forward = !IsPieceConnectedBackwards(m_TrackPieceComponent.get());
    const bool racing = PieceUtilityIsRacingScene();
    // At most one set of arrows is active. Outside a race, a forward piece gives true and false, a
    // backward one false and true; in a race both are false, which also hides arrows shown
    // earlier.
    PieceUtilitySetActive(m_ForwardArrows, forward && !racing);
    PieceUtilitySetActive(m_BackArrows, !forward && !racing);
    const Engine::Vector3 straight{0.0f, 0.0f, 0.0f};
    const Engine::Vector3 turned{0.0f, 180.0f, 0.0f};
    // Right and left parts get opposite headings: 0 and 180 about y when forward, 180 and 0 when
    // backwards. Unlike the arrows, they are turned in a race too.
    PieceUtilitySetLocalEuler(m_RightRotationPart, forward ? straight : turned);
    PieceUtilitySetLocalEuler(m_LeftRotationPart, forward ? turned : straight);
}

void BoosterVisualComponent::DescribeFields(Engine::FieldTable<BoosterVisualComponent>& fields) {
    // The table knows each field by the string given here, so renaming a member alone does not
    // change that name.
    fields.Field("m_TrackPieceComponent", &BoosterVisualComponent::m_TrackPieceComponent);
    fields.Field("m_ForwardArrows", &BoosterVisualComponent::m_ForwardArrows);
    fields.Field("m_BackArrows", &BoosterVisualComponent::m_BackArrows);
    fields.Field("m_Timeline", &BoosterVisualComponent::m_Timeline);
    fields.Field("m_RightRotationPart", &BoosterVisualComponent::m_RightRotationPart);
    fields.Field("m_LeftRotationPart", &BoosterVisualComponent::m_LeftRotationPart);
}

// ---------------------------------------------------------------- state machines

void ContextComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    for (const auto& context : m_Contexts)
        if (context) context->Initialize();
}

void ContextComponent::InitializeForTray() {
    ParameterDictionary parameters;
    // The parameter lets a machine's states tell the tray from the grid, since the ordinary
    // Initialize passes no parameters.
    parameters.emplace(std::string(INITIALIZE_FOR_TRAY_PARAM), true);
    for (const auto& context : m_Contexts) {
        if (!context) continue;
        // The two switches come before Initialize because the second one is about what
        // initialisation itself does. The first also makes the update hooks below leave this
        // machine alone, so that it is not advanced twice in a frame.
        context->SetUseEngineUpdate(true);
        context->SetStartMachineOnInitialize(true);
        context->Initialize(parameters);
    }
}

// A machine running on the engine's frames (the tray's) is not advanced a
// second time here: a manual step would also switch its engine updates off.
void ContextComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    for (const auto& context : m_Contexts)
        if (context && !context->UseEngineUpdate()) context->UpdateContext(deltaTime);
}

void ContextComponent::LateUpdateComponent(float deltaTime) {
    GridObjectComponent::LateUpdateComponent(deltaTime);
    // The same test as in UpdateComponent, so a machine gets both kinds of step from here or
    // neither.
    for (const auto& context : m_Contexts)
        if (context && !context->UseEngineUpdate()) context->LateUpdateContext(deltaTime);
}

void ContextComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    // A piece can be placed more than once, for instance when it is turned round and put back, so
    // only machines without a current state are started.
    StartContexts(true);
}

void ContextComponent::StartContexts(bool onlyIdle) {
    for (const auto& context : m_Contexts) {
        // Uninitialised machines are passed over, not initialised here. For one that has a current
        // state, onlyIdle decides: true leaves it as it is, false calls StartContext on it again.
        if (!context || !context->IsInitialized() || (onlyIdle && context->CurrentState() != nullptr)) continue;
        context->StartContext();
    }
}

void ContextComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    // Machines already running are included, so each validation starts the cycle anew.
    StartContexts(false);
}

void ContextComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    StartContexts(false);
}

void ContextComponent::DescribeFields(Engine::FieldTable<ContextComponent>& fields) {
    fields.Field("m_Contexts", &ContextComponent::m_Contexts);
}

// ---------------------------------------------------------------- direction objects

void GridPainterComponent::DescribeFields(Engine::FieldTable<GridPainterComponent>& fields) {
    fields.Field("m_TerrainType", &GridPainterComponent::m_TerrainType);
}

namespace {

/// The builder's terrain painter and the object's current touch, when the scene is a builder.
struct GridPainterTouch {
    // Null means there is nothing to paint with; when it is set, touch is set as well.
    Grids::GridPainter* painter = nullptr;
    const Input::TouchEvent* touch = nullptr;
};

// Any missing link gives an empty pair: a scene other than a builder, no object, no touch handler
// or no painter service. The scene is tested first, so outside the builder no service is looked
// up.
GridPainterTouch GridPainterTouchOf(const GridObject* gridObject) {
    if (!TrackPieceComponent::IsBuilderScene() || gridObject == nullptr) return {};
    const Grids::GridObjectTouchHandler* handler = gridObject->TouchHandler();
    auto* painter = RacingServices::Get<Grids::GridPainter>();
    if (handler == nullptr || painter == nullptr) return {};
    return {painter, &handler->TouchEvent()};
}

}  // namespace

void GridPainterComponent::OnObjectSelected() {
    GridObjectComponent::OnObjectSelected();
    // The pair is fetched anew for each event, so the painter gets the touch as the handler holds
    // it now, and no pointer outlives the call.
    if (const GridPainterTouch paint = GridPainterTouchOf(OwnerGridObject()); paint.painter != nullptr)
        paint.painter->OnTouchBegan(*paint.touch);
}

void GridPainterComponent::OnObjectMoved() {
    GridObjectComponent::OnObjectMoved();
    if (const GridPainterTouch paint = GridPainterTouchOf(OwnerGridObject()); paint.painter != nullptr)
        paint.painter->OnTouchMoved(*paint.touch);
}

void GridPainterComponent::OnObjectDeselected() {
    GridObjectComponent::OnObjectDeselected();
    if (const GridPainterTouch paint = GridPainterTouchOf(OwnerGridObject()); paint.painter != nullptr)
        paint.painter->OnTouchEnded(*paint.touch);
}

void DirectionObjectEnablerComponent::ApplyDirection() {
    const bool backwards = IsPieceConnectedBackwards(m_TrackPieceComponent.get());
    // Both lists are written each time, so a change of direction hides the set shown before. With
    // no piece, the forward set is the active one.
    PieceUtilitySetActive(m_ConnectedForwardGO, !backwards);
    PieceUtilitySetActive(m_ConnectedBackwardGO, backwards);
}

void DirectionObjectEnablerComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    ApplyDirection();
}

void DirectionObjectEnablerComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    // The flag is false by default, and then a validation leaves the objects as they were until
    // race mode is initialised.
    if (!_setDirectionInBuilder) return;
    GridObjectComponent::OnRaceModeInitialized();
    ApplyDirection();
}

void DirectionObjectEnablerComponent::DescribeFields(Engine::FieldTable<DirectionObjectEnablerComponent>& fields) {
    fields.Field("m_TrackPieceComponent", &DirectionObjectEnablerComponent::m_TrackPieceComponent);
    fields.Field("m_ConnectedForwardGO", &DirectionObjectEnablerComponent::m_ConnectedForwardGO);
    fields.Field("m_ConnectedBackwardGO", &DirectionObjectEnablerComponent::m_ConnectedBackwardGO);
    fields.Field("_setDirectionInBuilder", &DirectionObjectEnablerComponent::_setDirectionInBuilder);
}

// ---------------------------------------------------------------- spinning parts

void RotationComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    // The manager is looked up once and kept for the updates. It may be null, which
    // UpdateComponent takes as having no race path.
    m_RaceConfigurationManager = RacingServices::Get<RaceConfigurationManager>();
}

void RotationComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    // Dropping the pointer stops the spinning: an update after clean-up finds no manager and
    // returns early.
    m_RaceConfigurationManager = nullptr;
}

void RotationComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    const RaceConfigurationManager* race = m_RaceConfigurationManager;
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    // Parts spin only while a valid path exists and runs over this piece. The path is asked for on
    // every update, so a piece that leaves it stops where it is, with its angle kept.
    if (path == nullptr || !path->Contains(m_TrackPieceComponent.get())) return;
    for (const auto& anchor : m_RotationAnchors)
        if (anchor) RotateAnchor(anchor.get(), deltaTime);
}

void RotationComponent::RotateAnchor(Engine::Transform* anchor, float deltaTime) const {
    // The sign flips only when both hold: the option is on and the piece is connected backwards.
    // With the option off, the parts turn the same way in either direction.
    const float sign =
        m_SetDirectionUsingPathDirection && IsPieceConnectedBackwards(m_TrackPieceComponent.get()) ? -1.0f : 1.0f;
    // Scaling by deltaTime makes the speed a rate per second. With axis (0, 1, 0), speed 90 and a
    // step of 0.02, the turn is (0, 1.8, 0), or (0, -1.8, 0) when reversed. The axis is not
    // normalised, so one of length 2 doubles the speed.
    const Engine::Vector3 euler = m_RotationAxis * (m_RotationSpeed * deltaTime * sign);
    // The step is multiplied on the right, so it turns about the anchor's own current axes and not
    // its parent's.
    anchor->setLocalRotation(anchor->localRotation() * Engine::Quaternion::Euler(euler));
}

void RotationComponent::DescribeFields(Engine::FieldTable<RotationComponent>& fields) {
    fields.Field("m_TrackPieceComponent", &RotationComponent::m_TrackPieceComponent);
    fields.Field("m_RotationAnchors", &RotationComponent::m_RotationAnchors);
    fields.Field("m_RotationAxis", &RotationComponent::m_RotationAxis);
    fields.Field("m_RotationSpeed", &RotationComponent::m_RotationSpeed);
    fields.Field("m_SetDirectionUsingPathDirection", &RotationComponent::m_SetDirectionUsingPathDirection);
}

// ---------------------------------------------------------------- cameras

void VirtualCameraComponent::DescribeFields(Engine::FieldTable<VirtualCameraComponent>& fields) {
    fields.Field("m_Cameras", &VirtualCameraComponent::m_Cameras);
}

// ---------------------------------------------------------------- registration

void RegisterPieceUtilityTypes() {
    using Engine::TypeRegistry;
    // Each entry gives the concrete type, its base and the name it is registered under. The name
    // is a plain string that the compiler does not check against the type, so the two have to be
    // kept in step by hand.
    TypeRegistry::Register<Engine::Rig::ClearShotChildCamera, Engine::Behaviour>("ClearShotChildCamera");
    TypeRegistry::Register<IdleLoopingAudioComponent, GridObjectComponent>("Tamsel.Racing.IdleLoopingAudioComponent");
    TypeRegistry::Register<AccessibilityComponent, GridObjectComponent>("Tamsel.Racing.AccessibilityComponent");
    TypeRegistry::Register<BoosterVisualComponent, GridObjectComponent>("Tamsel.Racing.BoosterVisualComponent");
    TypeRegistry::Register<ContextComponent, GridObjectComponent>("Tamsel.Racing.ContextComponent");
    TypeRegistry::Register<DirectionObjectEnablerComponent, GridObjectComponent>(
        "Tamsel.Racing.DirectionObjectEnablerComponent");
    TypeRegistry::Register<GridPainterComponent, GridObjectComponent>("Tamsel.Racing.GridPainterComponent");
    TypeRegistry::Register<RotationComponent, GridObjectComponent>("Tamsel.Racing.RotationComponent");
    TypeRegistry::Register<BillboardCollider, CollisionCastReceiver>("Tamsel.Racing.BillboardCollider");
    TypeRegistry::Register<VirtualCameraComponent, GridObjectComponent>("Tamsel.Racing.VirtualCameraComponent");
    TypeRegistry::Register<SwitchingTrackPiece, TrackPieceComponent>("Tamsel.Racing.SwitchingTrackPiece");
    // The base given is the direct one, SwitchingTrackPiece, which is itself registered just above
    // with TrackPieceComponent as its base.
    TypeRegistry::Register<SnakeTowerTrackPiece, SwitchingTrackPiece>("Tamsel.Racing.SnakeTowerTrackPiece");
    TypeRegistry::Register<GrindingTrackPieceComponent, TRTrackPieceComponent>(
        "Tamsel.Racing.GrindingTrackPieceComponent");
    TypeRegistry::Register<RotateObjectGridObjectComponent, GridObjectComponent>(
        "Tamsel.Racing.RotateObjectGridObjectComponent");
    TypeRegistry::Register<YetiJumpGridObjectComponent, RotateObjectGridObjectComponent>(
        "Tamsel.Racing.YetiJumpGridObjectComponent");
    TypeRegistry::Register<CrossroadWallComponent, GridObjectComponent>("Tamsel.Racing.CrossroadWallComponent");
    TypeRegistry::Register<TurnkickerBoostComponent, GridObjectComponent>("Tamsel.Racing.TurnkickerBoostComponent");
    TypeRegistry::Register<ZipperBoostComponent, GridObjectComponent>("Tamsel.Racing.ZipperBoostComponent");
    TypeRegistry::Register<RXN::ForceDirectionRotateComponent, GridObjectComponent>(
        "RXN.ForceDirectionRotateComponent");
    TypeRegistry::Register<RXN::IgnoreDisconnectedRenderersComponent, GridObjectComponent>(
        "RXN.IgnoreDisconnectedRenderersComponent");
}

}  // namespace Tamsel::Racing

namespace RXN {

void ForceDirectionRotateComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    const Tamsel::Racing::TrackPieceComponent* piece = _trackPieceComponent.get();
    Tamsel::Racing::GridObject* owner = OwnerGridObject();
    // The piece is turned when its direction differs from the one wanted. With _forceInverse
    // false, a backward piece is turned and a forward one stays; with true, the forward one is
    // turned and the backward one stays.
    if (piece == nullptr || owner == nullptr || piece->IsConnectedBackwards() == _forceInverse) return;
    // The piece comes off the grid before it turns, so that it is placed again in its new heading
    // and not rotated while still attached.
    owner->DetachFromGrid();
    owner->Rotate(180.0f, true);
    // The turned piece may be the one the player holds, so the selection is ended and snapped into
    // place first. Without a manager this step is skipped, and the check below still puts the
    // piece back.
    if (auto* manager = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::GridObjectManager>()) {
        manager->ForceDeselectGridObject();
        manager->SnapDeselectingObjects();
    }
    // The deselection places only the selected object: a turned piece that was
    // not selected goes back onto its tiles here rather than staying off the grid.
    if (!owner->IsAttachedToGrid()) Tamsel::Racing::Grids::GridObjectPlacement::HandleGridObjectPlacement(owner);
}

void ForceDirectionRotateComponent::DescribeFields(Engine::FieldTable<ForceDirectionRotateComponent>& fields) {
    fields.Field("_forceInverse", &ForceDirectionRotateComponent::_forceInverse);
    fields.Field("_trackPieceComponent", &ForceDirectionRotateComponent::_trackPieceComponent);
}

void IgnoreDisconnectedRenderersComponent::Initialize(Tamsel::Racing::GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    const auto* wrapper = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::GameSceneContextWrapperService>();
    auto* builder =
        wrapper != nullptr ? wrapper->GetGameSceneContext<Tamsel::Racing::FreePlayBuilderModeContext>() : nullptr;
    // Only the free-play builder's context has this effect. In another scene, or with no wrapper
    // service, the renderers need no exemption and the method ends here.
    if (builder == nullptr) return;
    // Runs over the list as it stands at initialisation; empty entries are skipped, and later
    // additions wait for the next Initialize.
    for (const auto& renderer : _renderersToIgnore)
        if (renderer) builder->m_DisconnectedTrackEffect.AddRendererToIgnore(renderer.get());
}

void IgnoreDisconnectedRenderersComponent::DescribeFields(
    Engine::FieldTable<IgnoreDisconnectedRenderersComponent>& fields) {
    fields.Field("_renderersToIgnore", &IgnoreDisconnectedRenderersComponent::_renderersToIgnore);
}

}  // namespace RXN
