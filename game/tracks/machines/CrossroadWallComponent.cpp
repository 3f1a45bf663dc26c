/*
 * Shows the crossroad's arrows by following the cars that attach to and detach from its track
 * piece. Initialize decides once whether the arrows work at all and hides them; race validation
 * then picks the meshes for the piece's direction and subscribes to its events. From there the
 * list of attached human cars drives everything: an added car raises the arrows, and an emptied
 * list lowers them. Raising and lowering share one tween, so each kills the other's before
 * starting its own.
 */
#include "game/tracks/machines/CrossroadWallComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

// Depth-first: the object itself is set, then each child's subtree, so meshes nested below the
// arrows' parent change layer too.
void SpecialPieceSetLayerRecursively(Engine::Transform* root, int layer) {
    if (root == nullptr) return;
    root->gameObject()->setLayer(layer);
    for (int i = 0; i < root->childCount(); ++i) SpecialPieceSetLayerRecursively(root->GetChild(i), layer);
}

}  // namespace

}  // namespace Tamsel::Racing

namespace Tamsel::Racing {

void CrossroadWallComponent::SetArrows(TrackPieceComponent* piece, Engine::Transform* parent,
                                       std::vector<Engine::MeshFilter*> left, std::vector<Engine::MeshFilter*> right) {
    m_TrackPieceComponent = piece;
    m_ArrowsParent = parent;
    m_LeftArrows.assign(left.begin(), left.end());
    m_RightArrows.assign(right.begin(), right.end());
    // New arrows bring new meshes, so the next validation must read them again instead of applying
    // those of the earlier arrows.
    m_MeshesRead = false;
}

void CrossroadWallComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    // Decided here and not looked at again on validation: without a scene context, or outside
    // racing mode, OnRaceValidated never subscribes and the arrows stay hidden.
    m_WallsActive = context != nullptr && context->IsRacingMode();
    if (Engine::Transform* parent = m_ArrowsParent.get()) {
        parent->setLocalPosition(HIDDEN_POSITION);
        parent->gameObject()->SetActive(false);
    }
}

void CrossroadWallComponent::ApplyAuthoredMeshes(bool backwards) {
    if (m_LeftArrows.empty() || m_RightArrows.empty()) return;
    // The meshes are read before the first swap and kept. Read again after a backwards pass, the
    // left arrows would yield the right mesh, and a second backwards pass would undo the swap. The
    // first arrow of each side supplies the mesh for that whole side.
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
    ApplyAuthoredMeshes(piece->IsConnectedBackwards());
    Subscribe();
}

void CrossroadWallComponent::Subscribe() {
    // Dropping the earlier subscription first keeps a repeated validation from adding the same
    // handlers twice.
    Unsubscribe();
    TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (piece == nullptr) return;
    piece->OnVehicleTrackAttached().Add({this, &CrossroadWallComponent::OnVehicleAttached});
    piece->OnVehicleTrackDetached().Add({this, &CrossroadWallComponent::OnVehicleDetached});
    m_SubscribedPiece = piece;
}

void CrossroadWallComponent::Unsubscribe() {
    // Uses the piece that was subscribed to, not m_TrackPieceComponent, which SetArrows may have
    // replaced since.
    if (TrackPieceComponent* piece = m_SubscribedPiece.get()) {
        piece->OnVehicleTrackAttached().Remove({this, &CrossroadWallComponent::OnVehicleAttached});
        piece->OnVehicleTrackDetached().Remove({this, &CrossroadWallComponent::OnVehicleDetached});
    }
    m_SubscribedPiece = nullptr;
}

void CrossroadWallComponent::OnVehicleAttached(VehicleComponent* car) {
    if (car == nullptr || !car->IsHuman()) return;
    const bool listed = std::any_of(m_AttachedVehicles.begin(), m_AttachedVehicles.end(),
                                    [car](const Engine::Ref<VehicleComponent>& c) { return c.get() == car; });
    // A repeated attach must not add a second entry, since the list's size chooses the layer
    // below.
    if (listed) return;
    m_AttachedVehicles.emplace_back(car);
    int layer = GameConstants::LayerInfo::Layers::DEFAULT_LAYER();
    const auto* race = GameSceneContextWrapperService::SceneContextAs<IRaceModeQueries>();
    // The size already includes this car. In multiplayer the first car gets its player's camera
    // layer; when a second joins, the size is 2 and the arrows move to the default layer for both.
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
    // A sinking tween may still be running, and its completion would switch the parent off. The
    // new tween starts from the current height, so a return halfway down rises from there.
    m_ArrowsTween.Kill();
    m_ArrowsTween = Engine::Tweening::DOLocalMoveY(parent, 0.0f, ARROWS_TWEEN_SECONDS);
}

void CrossroadWallComponent::OnVehicleDetached(VehicleComponent* car) {
    if (car == nullptr || !car->IsHuman()) return;
    std::erase_if(m_AttachedVehicles, [car](const Engine::Ref<VehicleComponent>& c) { return c.get() == car; });
    // The arrows stay up while another human car is still listed. Computer-driven cars were never
    // listed, so they do not hold them up.
    if (m_AttachedVehicles.empty()) HideArrows();
}

void CrossroadWallComponent::HideArrows() {
    Engine::Transform* parent = m_ArrowsParent.get();
    if (parent == nullptr) return;
    m_ArrowsTween.Kill();
    // The parent stays active while it sinks from 0 to -2 and is switched off only on completion;
    // otherwise the arrows would vanish at once.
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
    // The hiding tween's callback captures this component, so it must not outlive the clean-up.
    m_ArrowsTween.Kill();
    m_AttachedVehicles.clear();
}

void CrossroadWallComponent::DescribeFields(Engine::FieldTable<CrossroadWallComponent>& fields) {
    // Only the references set up in content are listed; the attached cars, the meshes read and the
    // subscription are built at run time.
    fields.Field("m_TrackPieceComponent", &CrossroadWallComponent::m_TrackPieceComponent);
    fields.Field("m_ArrowsParent", &CrossroadWallComponent::m_ArrowsParent);
    fields.Field("m_LeftArrows", &CrossroadWallComponent::m_LeftArrows);
    fields.Field("m_RightArrows", &CrossroadWallComponent::m_RightArrows);
}

}  // namespace Tamsel::Racing
