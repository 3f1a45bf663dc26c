/*
 * Gives special pieces their behaviour on the grid: decorations placed for the race's direction,
 * crossroad arrows, a turnkicker arrow and zipper zones that boost cars. The components share one
 * life cycle: Initialize prepares materials and subscriptions, OnRaceValidated applies the
 * direction in which the race runs through the piece, and CleanUp undoes the subscriptions and
 * material duplicates. Direction is read again at each validation, since the same piece can be
 * joined up the other way. The crossroad and the zipper also keep lists of the cars on their
 * piece, fed by its attach and detach events.
 */
#include "game/tracks/machines/SpecialPieceGridComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Bounds.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/utility/PieceUtilityComponents.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

// Sets the layer on the whole tree, as a layer set on the parent alone would leave the arrows
// below it on their old one. An empty root ends the call.
void SpecialPieceSetLayerRecursively(Engine::Transform* root, int layer) {
    if (root == nullptr) return;
    root->gameObject()->setLayer(layer);
    for (int i = 0; i < root->childCount(); ++i) SpecialPieceSetLayerRecursively(root->GetChild(i), layer);
}

}  // namespace

// ---------------------------------------------------------------- rotating decoration

void RotateObjectGridObjectComponent::SetPiece(TrackPieceComponent* piece, Engine::Animator* animator,
                                               Engine::GameObject* objectToRotate) {
    _trackPiece = piece;
    _animator = animator;
    _objectToRotate = objectToRotate;
}

void RotateObjectGridObjectComponent::SetPlacements(Engine::Vector3 forwardAngle, Engine::Vector3 forwardPosition,
                                                    Engine::Vector3 reverseAngle, Engine::Vector3 reversePosition) {
    _forwardLocalAngle = forwardAngle;
    _forwardLocalPosition = forwardPosition;
    _reverseLocalAngle = reverseAngle;
    _reverseLocalPositon = reversePosition;
}

void RotateObjectGridObjectComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    // The race context is kept so that CleanUp removes the handler from the very context it was
    // added to. Outside a race there is none, and the animator's speed is then left alone.
    _racingModeContext = StationPieces::RacingContext();
    if (RacingModeContext* race = _racingModeContext.get())
        race->OnContextStatusUpdated().Add({this, &RotateObjectGridObjectComponent::OnRacingContextStatusUpdate});
}

void RotateObjectGridObjectComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    if (RacingModeContext* race = _racingModeContext.get())
        race->OnContextStatusUpdated().Remove({this, &RotateObjectGridObjectComponent::OnRacingContextStatusUpdate});
    _racingModeContext = nullptr;
}

void RotateObjectGridObjectComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    Engine::GameObject* object = _objectToRotate.get();
    if (object == nullptr) return;
    // Both placements are complete local poses that replace the current one, so validating the
    // race repeatedly does not add up rotations or offsets.
    const bool backwards = IsPieceConnectedBackwards(_trackPiece.get());
    object->transform()->setLocalEulerAngles(backwards ? _reverseLocalAngle : _forwardLocalAngle);
    object->transform()->setLocalPosition(backwards ? _reverseLocalPositon : _forwardLocalPosition);
}

void RotateObjectGridObjectComponent::OnRacingContextStatusUpdate() {
    // The result has three cases: paused stops the animator with speed 0, playing runs it at 1,
    // and an empty result for other race states leaves the speed as it was.
    const std::optional<bool> paused = RacePausedOrPlaying(_racingModeContext.get());
    if (Engine::Animator* animator = _animator.get(); animator != nullptr && paused)
        animator->setSpeed(*paused ? 0.0f : 1.0f);
}

void RotateObjectGridObjectComponent::DescribeFields(Engine::FieldTable<RotateObjectGridObjectComponent>& fields) {
    fields.Field("_trackPiece", &RotateObjectGridObjectComponent::_trackPiece);
    fields.Field("_animator", &RotateObjectGridObjectComponent::_animator);
    fields.Field("_objectToRotate", &RotateObjectGridObjectComponent::_objectToRotate);
    fields.Field("_forwardLocalAngle", &RotateObjectGridObjectComponent::_forwardLocalAngle);
    fields.Field("_forwardLocalPosition", &RotateObjectGridObjectComponent::_forwardLocalPosition);
    fields.Field("_reverseLocalAngle", &RotateObjectGridObjectComponent::_reverseLocalAngle);
    fields.Field("_reverseLocalPositon", &RotateObjectGridObjectComponent::_reverseLocalPositon);
}

void YetiJumpGridObjectComponent::Initialize(GridObject* gridObject) {
    RotateObjectGridObjectComponent::Initialize(gridObject);
    // The base has already run here, so the pause is followed in either case. The trigger is fired
    // outside racing mode alone, and just when the content asks for it.
    if (IsInRacingMode() || !_triggerAnimationOnInitialize) return;
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(_animatorTrigger);
}

void YetiJumpGridObjectComponent::DescribeFields(Engine::FieldTable<YetiJumpGridObjectComponent>& fields) {
    fields.Field("_triggerAnimationOnInitialize", &YetiJumpGridObjectComponent::_triggerAnimationOnInitialize);
    fields.Field("_animatorTrigger", &YetiJumpGridObjectComponent::_animatorTrigger);
}

// ---------------------------------------------------------------- crossroad arrows

void CrossroadWallComponent::SetArrows(TrackPieceComponent* piece, Engine::Transform* parent,
                                       std::vector<Engine::MeshFilter*> left, std::vector<Engine::MeshFilter*> right) {
    m_TrackPieceComponent = piece;
    m_ArrowsParent = parent;
    m_LeftArrows.assign(left.begin(), left.end());
    m_RightArrows.assign(right.begin(), right.end());
    // New arrows may bring other meshes, so the remembered ones are dropped and read again at the
    // next validation.
    m_MeshesRead = false;
}

void CrossroadWallComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    const GameSceneContext* context = StationPieces::SceneContextAs<GameSceneContext>();
    // The scene is asked once, here. Outside racing mode OnRaceValidated returns early, so no car
    // events are followed and the arrows stay hidden.
    m_WallsActive = context != nullptr && context->IsRacingMode();
    if (Engine::Transform* parent = m_ArrowsParent.get()) {
        // The arrows wait at the hidden position, so that the first ShowArrows slides them in from
        // there.
        parent->setLocalPosition(HIDDEN_POSITION);
        parent->gameObject()->SetActive(false);
    }
}

void CrossroadWallComponent::ApplyAuthoredMeshes(bool backwards) {
    if (m_LeftArrows.empty() || m_RightArrows.empty()) return;
    // The authored meshes are read once, before the first swap. With L on the left and R on the
    // right, a backwards race shows R and L; reading the arrows again at a second backwards
    // validation would take R for the left mesh and swap the sides back. The first arrow of each
    // side stands for its whole side.
    if (!m_MeshesRead) {
        m_AuthoredLeftMesh = m_LeftArrows.front() ? m_LeftArrows.front()->sharedMesh() : nullptr;
        m_AuthoredRightMesh = m_RightArrows.front() ? m_RightArrows.front()->sharedMesh() : nullptr;
        m_MeshesRead = true;
    }
    // Backwards, the arrows of each side take the other side's mesh; forwards their own.
    const auto& leftMesh = backwards ? m_AuthoredRightMesh : m_AuthoredLeftMesh;
    const auto& rightMesh = backwards ? m_AuthoredLeftMesh : m_AuthoredRightMesh;
    for (const auto& arrow : m_LeftArrows)
        if (arrow) arrow->setSharedMesh(leftMesh);
    for (const auto& arrow : m_RightArrows)
        if (arrow) arrow->setSharedMesh(rightMesh);
}

void CrossroadWallComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (!m_WallsActive || piece == nullptr) return;
    // The meshes are set at each validation, forwards too, because an earlier backwards race may
    // have left them swapped.
    ApplyAuthoredMeshes(piece->IsConnectedBackwards());
    Subscribe();
}

void CrossroadWallComponent::Subscribe() {
    // Validation can happen many times. Dropping the old subscription first keeps a single pair of
    // handlers, so one car does not report twice.
    Unsubscribe();
    TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (piece == nullptr) return;
    piece->OnVehicleTrackAttached().Add({this, &CrossroadWallComponent::OnVehicleAttached});
    piece->OnVehicleTrackDetached().Add({this, &CrossroadWallComponent::OnVehicleDetached});
    // The piece is remembered apart from m_TrackPieceComponent, which SetArrows can change;
    // Unsubscribe then still reaches the piece that holds the handlers.
    m_SubscribedPiece = piece;
}

void CrossroadWallComponent::Unsubscribe() {
    if (TrackPieceComponent* piece = m_SubscribedPiece.get()) {
        piece->OnVehicleTrackAttached().Remove({this, &CrossroadWallComponent::OnVehicleAttached});
        piece->OnVehicleTrackDetached().Remove({this, &CrossroadWallComponent::OnVehicleDetached});
    }
    m_SubscribedPiece = nullptr;
}

void CrossroadWallComponent::OnVehicleAttached(VehicleComponent* car) {
    // Computer-driven cars neither show the arrows nor keep them up.
    if (car == nullptr || !car->IsHuman()) return;
    // A car can report again while it is listed. A second entry would make the size test below
    // count one car as two.
    const bool listed = std::any_of(m_AttachedVehicles.begin(), m_AttachedVehicles.end(),
                                    [car](const Engine::Ref<VehicleComponent>& c) { return c.get() == car; });
    if (listed) return;
    m_AttachedVehicles.emplace_back(car);
    int layer = GameConstants::LayerInfo::Layers::DEFAULT_LAYER();
    const auto* race = StationPieces::RacingContext();
    // The size is tested after the car was added. In multiplayer the first car on the piece puts
    // the arrows on its own player's camera layer; when the second player's car joins, the size is
    // 2 and the default layer is used. A single-player race uses the default layer throughout.
    if (race != nullptr && race->IsMultiplayer() && m_AttachedVehicles.size() == 1)
        layer = car->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE
                    ? GameConstants::LayerInfo::Layers::RACE_CAM_LAYER()
                    : GameConstants::LayerInfo::Layers::RACE_CAM_2_LAYER();
    ShowArrows(layer);
}

void CrossroadWallComponent::ShowArrows(int layer) {
    Engine::Transform* parent = m_ArrowsParent.get();
    if (parent == nullptr) return;
    SpecialPieceSetLayerRecursively(parent, layer);
    parent->gameObject()->SetActive(true);
    // A hide may still be running. Left alive, it would pull the arrows down against the new tween
    // and switch the parent off when it completes.
    m_ArrowsTween.Kill();
    // The tween starts from the present height, so arrows caught halfway through hiding turn round
    // without a jump.
    m_ArrowsTween = Engine::Tweening::DOLocalMoveY(parent, 0.0f, ARROWS_TWEEN_SECONDS);
}

void CrossroadWallComponent::OnVehicleDetached(VehicleComponent* car) {
    if (car == nullptr || !car->IsHuman()) return;
    std::erase_if(m_AttachedVehicles, [car](const Engine::Ref<VehicleComponent>& c) { return c.get() == car; });
    // The arrows stay while another human car is still on the piece.
    if (m_AttachedVehicles.empty()) HideArrows();
}

void CrossroadWallComponent::HideArrows() {
    Engine::Transform* parent = m_ArrowsParent.get();
    if (parent == nullptr) return;
    m_ArrowsTween.Kill();
    // The parent is switched off when the slide has finished, not now, or the arrows would vanish
    // at once instead of moving away.
    m_ArrowsTween = Engine::Tweening::DOLocalMoveY(parent, HIDDEN_POSITION.y, ARROWS_TWEEN_SECONDS).OnComplete([this] {
        OnHidden();
    });
}

void CrossroadWallComponent::OnHidden() {
    if (Engine::Transform* parent = m_ArrowsParent.get()) parent->gameObject()->SetActive(false);
}

void CrossroadWallComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    Unsubscribe();
    // The hide tween's completion captures this, so it must not outlive the component.
    m_ArrowsTween.Kill();
    m_AttachedVehicles.clear();
}

// The subscribed piece, the remembered meshes and the car list are run-time state and are not
// listed.
void CrossroadWallComponent::DescribeFields(Engine::FieldTable<CrossroadWallComponent>& fields) {
    fields.Field("m_TrackPieceComponent", &CrossroadWallComponent::m_TrackPieceComponent);
    fields.Field("m_ArrowsParent", &CrossroadWallComponent::m_ArrowsParent);
    fields.Field("m_LeftArrows", &CrossroadWallComponent::m_LeftArrows);
    fields.Field("m_RightArrows", &CrossroadWallComponent::m_RightArrows);
}

// ---------------------------------------------------------------- turnkicker arrow

void TurnkickerBoostComponent::SetArrow(TrackPieceComponent* piece, Engine::MeshRenderer* arrowRenderer) {
    m_TrackPiece = piece;
    m_ArrowRenderer = arrowRenderer;
}

void TurnkickerBoostComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    // The material is prepared even though the arrow is switched off just below; OnRaceValidated
    // decides whether it is shown.
    InitializeMaterial();
    Engine::MeshRenderer* arrow = m_ArrowRenderer.get();
    if (arrow == nullptr) return;
    arrow->setEnabled(false);
    // The builder's effect for disconnected track is told to leave this arrow's renderer out.
    // CleanUp takes the entry back.
    if (auto* builder = StationPieces::SceneContextAs<FreePlayBuilderModeContext>())
        builder->m_DisconnectedTrackEffect.AddRendererToIgnore(arrow);
}

void TurnkickerBoostComponent::InitializeMaterial() {
    Engine::MeshRenderer* arrow = m_ArrowRenderer.get();
    if (arrow == nullptr || arrow->sharedMaterial() == nullptr) return;
    // The arrow gets a material of its own, so the direction written by RefreshArrowMaterial does
    // not turn the arrows of other turnkickers. The group id is kept for deleting the duplicate
    // later.
    m_GroupID = StationPieces::DuplicateRendererMaterial(arrow, *this);
    RefreshArrowMaterial();
}

void TurnkickerBoostComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    if (Engine::MeshRenderer* arrow = m_ArrowRenderer.get()) {
        const auto* race = RacingServices::Get<RaceConfigurationManager>();
        const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
        // The arrow appears when the race is valid and its path runs through this piece. A
        // turnkicker standing beside a valid race keeps its arrow hidden, and a race that becomes
        // invalid hides it again.
        arrow->setEnabled(race != nullptr && race->IsRaceValid() && path != nullptr &&
                          path->Contains(m_TrackPiece.get()));
    }
    RefreshArrowMaterial();
}

void TurnkickerBoostComponent::RefreshArrowMaterial() {
    Engine::MeshRenderer* arrow = m_ArrowRenderer.get();
    // The material is taken from the renderer at each call, so this writes to whichever one it
    // carries now: the duplicate, once InitializeMaterial has run.
    const auto material = arrow != nullptr ? arrow->sharedMaterial() : nullptr;
    if (material != nullptr)
        material->SetFloat("_IsConnectedBackwards", IsPieceConnectedBackwards(m_TrackPiece.get()) ? 0.0f : 1.0f);
}

void TurnkickerBoostComponent::CleanUpMaterial() { StationPieces::DeleteMaterialGroup(m_GroupID); }

void TurnkickerBoostComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    CleanUpMaterial();
    if (auto* builder = StationPieces::SceneContextAs<FreePlayBuilderModeContext>())
        builder->m_DisconnectedTrackEffect.RemoveRendererToIgnore(m_ArrowRenderer.get());
}

void TurnkickerBoostComponent::DescribeFields(Engine::FieldTable<TurnkickerBoostComponent>& fields) {
    fields.Field("m_TrackPiece", &TurnkickerBoostComponent::m_TrackPiece);
    fields.Field("m_ArrowRenderer", &TurnkickerBoostComponent::m_ArrowRenderer);
}

// ---------------------------------------------------------------- zipper zones

void ZipperBoostComponent::SetLayout(TrackPieceComponent* piece, int rows, int columns, float distanceFromAnchors,
                                     float zoneLength, bool reverseUVs) {
    m_TrackPiece = piece;
    m_NumRows = rows;
    m_NumColumns = columns;
    m_DistanceFromAnchors = distanceFromAnchors;
    m_ZoneLength = zoneLength;
    m_ReverseUVs = reverseUVs;
}

float ZipperBoostComponent::BasePathLength() const {
    const TrackPieceComponent* piece = m_TrackPiece.get();
    // The length of the piece's original path is the common scale for the shader values and the
    // zone test. A result of 0 means there is no piece or no path, and the callers check for it
    // before dividing.
    const auto* base = piece != nullptr ? piece->OriginalTrackPath() : nullptr;
    return base != nullptr ? base->Length() : 0.0f;
}

void ZipperBoostComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    InitializeMaterial();
    if (TrackPieceComponent* piece = m_TrackPiece.get()) {
        piece->OnVehicleTrackAttached().Add({this, &ZipperBoostComponent::OnVehicleAttached});
        piece->OnVehicleTrackDetached().Add({this, &ZipperBoostComponent::OnVehicleDetached});
        // CleanUp removes the handlers through this reference, so a later SetLayout with another
        // piece does not strand them.
        m_SubscribedPiece = piece;
    }
}

void ZipperBoostComponent::InitializeMaterial() {
    GridObject* owner = OwnerGridObject();
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (owner == nullptr || duplicator == nullptr) return;
    for (Engine::MeshRenderer* renderer : owner->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>()) {
        // Renderers that are off at this moment are passed over and keep their shared material.
        // Having the zipper's arrow texture property marks the road surfaces that matter here.
        if (renderer == nullptr || !renderer->enabled()) continue;
        const auto material = renderer->sharedMaterial();
        if (material == nullptr || !material->HasProperty("_ZipperArrowTex")) continue;
        const auto* filter = renderer->GetComponent<Engine::MeshFilter>();
        const Engine::Mesh* mesh = filter != nullptr ? filter->sharedMesh().get() : nullptr;
        // The shader reads the zones from the second texture coordinates: one per vertex.
        if (mesh == nullptr || !mesh->isReadable() || mesh->uv2().empty() ||
            static_cast<int>(mesh->uv2().size()) != mesh->vertexCount())
            continue;
        const std::string groupId = StationPieces::MaterialGroupID(*material, *this);
        const auto duplicate = duplicator->DuplicateMaterial(material, groupId);
        // The renderer is given the duplicate before the check below, so a second renderer with
        // the same group id also gets it, while the id and the material are recorded once.
        renderer->setSharedMaterial(duplicate);
        if (std::find(m_MaterialGroupIDs.begin(), m_MaterialGroupIDs.end(), groupId) != m_MaterialGroupIDs.end())
            continue;
        m_MaterialGroupIDs.push_back(groupId);
        m_DuplicatedMaterials.push_back(duplicate);
        SetShaderProperties(duplicate.get());
    }
}

void ZipperBoostComponent::SetShaderProperties(Engine::Material* material) const {
    if (material == nullptr) return;
    const float length = BasePathLength();
    // Turns distances along the road into fractions of the path, the unit the zone test uses too.
    // On a path of length 20, a distance of 2 becomes 0.1 and a zone length of 3 becomes 0.15.
    // Without a path both become 0.
    const float inverse = length > 0.0f ? 1.0f / length : 0.0f;
    material->EnableKeyword("ZIPPER_BOOST");
    material->SetFloat("_EndOffset", m_DistanceFromAnchors * inverse);
    material->SetInt("_NumRows", m_NumRows);
    material->SetInt("_NumColumns", m_NumColumns);
    material->SetFloat("_ZoneLength", m_ZoneLength * inverse);
    SetIsConnectedBackwards(material);
    // Unlike the two fractions above, this stays in track units: 4 columns and a zone length of 3
    // give 12, and the aspect is the default track width divided by 12. A product of 0 gives an
    // aspect of 0 instead of a division by zero.
    const float zoneArea = static_cast<float>(m_NumColumns) * m_ZoneLength;
    material->SetFloat("_ArrowAspect", zoneArea > 0.0f ? DoublePathGenerator::DEFAULT_TRACK_WIDTH / zoneArea : 0.0f);
}

void ZipperBoostComponent::SetIsConnectedBackwards(Engine::Material* material) const {
    if (material == nullptr) return;
    // The two flags cancel out: a backwards piece with reversed texture coordinates gives 0, just
    // as a forwards piece with normal ones does. One of them alone gives 1.
    const bool flipped = IsPieceConnectedBackwards(m_TrackPiece.get()) != m_ReverseUVs;
    material->SetFloat("_IsConnectedBackwards", flipped ? 1.0f : 0.0f);
}

void ZipperBoostComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    // Only the direction can change with a validation, so the layout values set at initialisation
    // are left as they are.
    for (const auto& material : m_DuplicatedMaterials) SetIsConnectedBackwards(material.get());
}

void ZipperBoostComponent::OnVehicleAttached(VehicleComponent* car) {
    if (car == nullptr) return;
    for (ZipperVisit& visit : m_AttachedVehicles)
        if (visit.car.get() == car) {
            // A car that attaches again begins a new visit, and the rows that boosted it before
            // can do so again.
            visit.boostedRow = -1;
            return;
        }
    m_AttachedVehicles.push_back({Engine::Ref<VehicleComponent>(car), -1});
}

void ZipperBoostComponent::OnVehicleDetached(VehicleComponent* car) {
    std::erase_if(m_AttachedVehicles, [car](const ZipperVisit& visit) { return visit.car.get() == car; });
}

int ZipperBoostComponent::BoostedRow(VehicleComponent* car) const {
    for (const ZipperVisit& visit : m_AttachedVehicles)
        if (visit.car.get() == car) return visit.boostedRow;
    // Tells a car that is not on the piece (-2) from one that is but has not been boosted yet
    // (-1).
    return -2;
}

void ZipperBoostComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    CheckForVehiclesInZones();
}

void ZipperBoostComponent::CheckForVehiclesInZones() {
    // A car destroyed on the piece leaves its visit.
    std::erase_if(m_AttachedVehicles, [](const ZipperVisit& visit) { return visit.car.get() == nullptr; });
    // The outer loop below goes over a copy of the cars, and the visit is looked up again for each
    // one, because changing a car's state happens inside the loop.
    m_CachedKeys.clear();
    for (const ZipperVisit& visit : m_AttachedVehicles) m_CachedKeys.push_back(visit.car);
    for (const auto& key : m_CachedKeys) {
        VehicleComponent* car = key.get();
        if (car == nullptr) continue;
        const int row = GetInZoneRow(car);
        for (ZipperVisit& visit : m_AttachedVehicles) {
            // A row boosts when it lies beyond the last one used. After row 1, staying in row 1 or
            // touching row 0 does nothing, while row 2 boosts again. Visits start at -1, so the
            // result for no zone, also -1, never passes.
            if (visit.car.get() != car || visit.boostedRow >= row) continue;
            car->m_VehicleContext.SetState(eVehicleStateID::ZIPPER_BOOST);
            visit.boostedRow = row;
        }
    }
}

int ZipperBoostComponent::GetInZoneRow(VehicleComponent* car) {
    const TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    const Engine::GameObject* visual = car != nullptr ? car->Visual() : nullptr;
    const TrackPieceComponent* piece = m_TrackPiece.get();
    const float length = BasePathLength();
    // A length of 0 is refused here, since the ratios below divide by it. The result -1 means the
    // same as standing outside all zones.
    if (follower == nullptr || visual == nullptr || piece == nullptr || length <= 0.0f) return -1;
    const auto* renderer = visual->GetComponentInChildren<Engine::MeshRenderer>();
    if (renderer == nullptr) return -1;
    const Engine::Bounds bounds = renderer->localBounds();
    const Engine::Vector3 lo = bounds.center - bounds.extents;
    const Engine::Vector3 hi = bounds.center + bounds.extents;
    // These are four of the box's eight corners, chosen so that each pairing of the x ends with
    // the z ends occurs once. The y differs between the z ends, but height barely matters, as the
    // offsets are measured along the side and forward axes.
    m_FourCornerLocalPositions.assign({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}});

    const Engine::Transform* carTransform = follower->transform();
    const Engine::Vector3 position = carTransform->position();
    const Engine::Vector3 forward = carTransform->forward();
    const Engine::Vector3 up = carTransform->up();
    // With up along +y and forward along +z this gives +x, the side on which the width position
    // grows.
    const Engine::Vector3 side = Engine::Vector3::Cross(up, forward);
    const float ratio = follower->CurrentDistance() / length;
    const float width = follower->WidthRatio();
    // The half width is asked for the side of the road the car is on, as told by the sign of its
    // width ratio.
    const float halfWidth = piece->GetTrackHalfWidth(ratio, width > 0.0f, follower->CurrentTrackPath());
    if (halfWidth <= 0.0f) return -1;
    const Engine::Transform* visualTransform = renderer->transform();
    int best = -1;
    for (const Engine::Vector3& local : m_FourCornerLocalPositions) {
        const Engine::Vector3 d = visualTransform->TransformPoint(local) - position;
        // Maps the width ratio from -1..1 to 0..1 and adds the corner's sideways offset as a share
        // of the full width. A car in the middle gives 0.5; a corner 2 to the side with a half
        // width of 4 adds 2 / 8, which makes 0.75.
        const float across = (width + 1.0f) * 0.5f + Engine::Vector3::Dot(d, side) / (2.0f * halfWidth);
        // The road near the car is taken as straight along its forward axis: at ratio 0.5 on a
        // length of 20, a corner 1 ahead lies at 0.55.
        const float along = Engine::Vector3::Dot(d, forward) / length + ratio;
        // One corner inside a zone is enough, and with corners in different rows the furthest row
        // counts.
        best = std::max(best, GetInZoneRow(across, along, length));
    }
    return best;
}

int ZipperBoostComponent::GetInZoneRow(float widthPosition, float trackRatio, float trackLength) const {
    const int rows = m_NumRows;
    const int columns = m_NumColumns;
    // One row has no spacing and a zone of no length holds nothing: no zones then.
    if (rows < 2 || columns < 1 || trackLength <= 0.0f || m_ZoneLength <= 0.0f) return -1;
    // From here on lengths are fractions of the path: e is the margin at either end, z a zone's
    // length and a the centre of the first zone. Length 20 with a margin of 2 and zones of 2 gives
    // e = 0.1, z = 0.1, a = 0.15 and a span of 0.8.
    const float e = m_DistanceFromAnchors / trackLength;
    const float z = m_ZoneLength / trackLength;
    const float h = z * 0.5f;
    const float a = e + h;
    const float span = 1.0f - 2.0f * e;
    // Margins that meet or overlap, such as 10 at both ends of a path of 20, leave no room for
    // zones.
    if (span <= 0.0f) return -1;
    // Splits the span into equal bands, one per row. With the values above and 3 rows, ratio 0.5
    // gives 0.4 / 0.8 * 3 = 1.5, so row 1. Ratio 1 gives 3, clamped to row 2; it is still refused,
    // as u comes out at 2.
    const int row =
        std::clamp(static_cast<int>(std::floor((trackRatio - e) / span * static_cast<float>(rows))), 0, rows - 1);
    // A corner at or past the road's edge counts for the outermost column: with 4 columns, 1.0
    // would give 4 and is clamped to 3.
    const int column =
        std::clamp(static_cast<int>(std::floor(static_cast<float>(columns) * widthPosition)), 0, columns - 1);
    const float spacing = std::clamp(static_cast<float>(row) / static_cast<float>(rows - 1), 0.0f, 1.0f);
    // Spreads the centres evenly from a to 1 - a. In the example the three rows lie at 0.15, 0.5
    // and 0.85, so row 1 covers 0.45 to 0.55.
    const float centre = a + (1.0f - 2.0f * a) * spacing;
    const float u = (trackRatio - (centre - h)) / z;
    // Zones form a checkerboard: even rows use the even columns and odd rows the odd ones. In row
    // 1 of the example with 4 columns, a width position of 0.3 falls in column 1 and hits, while
    // 0.1 falls in column 0 and misses.
    return (column % 2) == (row % 2) && u >= 0.0f && u <= 1.0f ? row : -1;
}

void ZipperBoostComponent::DestroyMaterials() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
        // The ids are forgotten only once their groups were deleted; without the duplicator they
        // are kept, though the references to the materials are dropped either way.
        for (const std::string& groupId : m_MaterialGroupIDs) duplicator->DeleteGroupMaterial(groupId);
        m_MaterialGroupIDs.clear();
    }
    m_DuplicatedMaterials.clear();
}

void ZipperBoostComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    DestroyMaterials();
    m_AttachedVehicles.clear();
    m_CachedKeys.clear();
    if (TrackPieceComponent* piece = m_SubscribedPiece.get()) {
        piece->OnVehicleTrackAttached().Remove({this, &ZipperBoostComponent::OnVehicleAttached});
        piece->OnVehicleTrackDetached().Remove({this, &ZipperBoostComponent::OnVehicleDetached});
    }
    m_SubscribedPiece = nullptr;
}

// The layout and the piece are content. Visits, material duplicates and their group ids are built
// up while the piece is in use and are not listed.
void ZipperBoostComponent::DescribeFields(Engine::FieldTable<ZipperBoostComponent>& fields) {
    fields.Field("m_NumRows", &ZipperBoostComponent::m_NumRows);
    fields.Field("m_NumColumns", &ZipperBoostComponent::m_NumColumns);
    fields.Field("m_DistanceFromAnchors", &ZipperBoostComponent::m_DistanceFromAnchors);
    fields.Field("m_ZoneLength", &ZipperBoostComponent::m_ZoneLength);
    fields.Field("m_TrackPiece", &ZipperBoostComponent::m_TrackPiece);
    fields.Field("m_ReverseUVs", &ZipperBoostComponent::m_ReverseUVs);
}

}  // namespace Tamsel::Racing
