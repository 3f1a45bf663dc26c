/*
 * Answers the builder camera's questions about the scene and passes piece events on to it. The
 * grid handler, object manager and touch manager are looked up when a call needs them and no
 * pointer to them is kept, so a query made while one is absent gives an empty answer. Events run
 * the other way: the manager calls this object, which forwards to the selection or deselect
 * listener. Each listener pointer is set only if the manager was there to register with, and
 * CleanUp uses the two pointers to decide what to take back.
 */
#include "game/builder/BuilderCameraGrid.h"

#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing {

namespace {

// A piece without a touch handler counts as not handling touch, which keeps it out of
// ForEachFramedPiece.
bool IsHandlingTouch(const GridObject& gridObject) {
    const Grids::GridObjectTouchHandler* touch = gridObject.TouchHandler();
    return touch != nullptr && touch->IsHandlingTouch();
}

}  // namespace

void BuilderCameraGrid::Initialize(BuilderModeCameraController* camera) {
    m_Camera = camera;
    if (camera != nullptr) camera->SetSceneGrid(this);
}

void BuilderCameraGrid::CleanUp() {
    // Unregistering resets the listener pointer, so a second CleanUp, such as the destructor's
    // after an explicit one, finds nothing left to do.
    if (m_SelectionListener != nullptr) ListenToSelection(m_SelectionListener, false);
    if (m_DeselectListener != nullptr) RegisterDeselectBehaviour(m_DeselectListener, false);
    // The camera is detached only if it still uses this grid; one that has since been given
    // another grid keeps it.
    if (BuilderModeCameraController* camera = m_Camera.get(); camera != nullptr && camera->SceneGrid() == this)
        camera->SetSceneGrid(nullptr);
    m_Camera = nullptr;
}

// There is no frame without a grid handler and its box collider. With those but no grid, the plane
// and centre are filled in and the tile size, width and depth keep GridFrame's defaults.
std::optional<IBuilderCameraGrid::GridFrame> BuilderCameraGrid::Frame() const {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    const Engine::BoxCollider* box = handler != nullptr ? handler->GridCollider() : nullptr;
    if (box == nullptr) return std::nullopt;
    GridFrame frame;
    frame.plane = handler->GridPlane();
    // The box centre is a local point, converted with the handler's transform: centre (2, 0, 3)
    // under an unrotated, unscaled handler at (10, 0, 0) gives (12, 0, 3).
    frame.centre = handler->transform()->TransformPoint(box->center());
    if (const Grid* grid = handler->GetGrid()) {
        frame.tileSize = grid->ReferenceTileSize();
        frame.width = grid->Attributes().m_GridWidth;
        frame.depth = grid->Attributes().m_GridDepth;
    }
    return frame;
}

GridObject* BuilderCameraGrid::StartPiece() const {
    const GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    return objects != nullptr ? objects->GetStartPiece() : nullptr;
}

// Visits the snapping pieces first, then the free-form ones. Both must be handling touch, but only
// free-form pieces must also be savable.
void BuilderCameraGrid::ForEachFramedPiece(const std::function<void(GridObject&)>& visit) const {
    const GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    if (objects == nullptr) return;
    for (const Engine::Ref<GridObject>& piece : objects->SnappingGridObjects())
        if (GridObject* gridObject = piece.get(); gridObject != nullptr && IsHandlingTouch(*gridObject))
            visit(*gridObject);
    for (const Engine::Ref<GridObject>& piece : objects->FreeFormGridObjects())
        if (GridObject* gridObject = piece.get();
            gridObject != nullptr && gridObject->IsSavable() && IsHandlingTouch(*gridObject))
            visit(*gridObject);
}

// An empty result means the piece has no touch collider, which callers must tell apart from a box
// of zero size.
std::optional<Engine::Bounds> BuilderCameraGrid::TouchBounds(const GridObject& gridObject) const {
    const Grids::GridObjectTouchHandler* touch = gridObject.TouchHandler();
    const Engine::BoxCollider* box = touch != nullptr ? touch->BoundsCollider() : nullptr;
    if (box == nullptr) return std::nullopt;
    return box->bounds();
}

Engine::Vector3 BuilderCameraGrid::Position(const GridObject& gridObject) const {
    return gridObject.transform()->position();
}

Engine::Component* BuilderCameraGrid::AsComponent(GridObject& gridObject) const { return &gridObject; }

// A piece without a track grid occupies no positions, so the list comes back empty.
std::vector<Engine::Vector3> BuilderCameraGrid::OccupiedGridPositions(GridObject& gridObject) const {
    TrackGrid* footprint = gridObject.GetTrackGrid();
    if (footprint == nullptr) return {};
    return footprint->GetAllGridPositions();
}

// Renderers are appended and the vectors are never cleared, so a caller reusing them has to empty
// them first.
void BuilderCameraGrid::HighlightRenderers(const GridObject& gridObject, std::vector<Engine::Renderer*>& meshes,
                                           std::vector<Engine::Renderer*>& skinnedMeshes) const {
    if (const AssetVisual* visual = gridObject.Visual()) {
        for (Engine::MeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::MeshRenderer>())
            meshes.push_back(renderer);
        for (Engine::SkinnedMeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::SkinnedMeshRenderer>())
            skinnedMeshes.push_back(renderer);
        // A loaded visual settles the matter even if it holds no renderers. Going on to the node
        // search could list the same renderers twice.
        return;
    }
    // A piece whose meshes stand in its own template, with no visual loaded
    // for it, is outlined through the meshes under its node.
    for (Engine::MeshRenderer* renderer : gridObject.GetComponentsInChildren<Engine::MeshRenderer>())
        meshes.push_back(renderer);
    for (Engine::SkinnedMeshRenderer* renderer : gridObject.GetComponentsInChildren<Engine::SkinnedMeshRenderer>())
        skinnedMeshes.push_back(renderer);
}

// There is room for one listener: listening again replaces the previous one, and a call with
// listen false ends the subscription whichever listener is passed.
void BuilderCameraGrid::ListenToSelection(IBuilderCameraSelectionListener* listener, bool listen) {
    GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    if (objects != nullptr) {
        // Removing first leaves one subscription whatever was asked before.
        objects->OnGridObjectSelectedCallback().Remove({this, &BuilderCameraGrid::OnGridObjectSelected});
        objects->OnGridObjectTouchMovedCallback().Remove({this, &BuilderCameraGrid::OnGridObjectDragMoved});
        if (listen) {
            objects->OnGridObjectSelectedCallback().Add({this, &BuilderCameraGrid::OnGridObjectSelected});
            objects->OnGridObjectTouchMovedCallback().Add({this, &BuilderCameraGrid::OnGridObjectDragMoved});
        }
    }
    // Without an object manager nothing was subscribed, so the pointer stays null and the caller
    // has to ask again once the manager exists.
    m_SelectionListener = listen && objects != nullptr ? listener : nullptr;
}

// Kept apart from the selection subscription, so either can be on without the other and each can
// have its own listener.
void BuilderCameraGrid::RegisterDeselectBehaviour(IBuilderCameraSelectionListener* listener, bool registered) {
    GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    if (objects != nullptr) {
        // Unregistering first keeps this object from being entered twice when registration is
        // asked for repeatedly.
        objects->UnregisterToDeselectedBehaviour(this);
        if (registered) objects->RegisterToDeselectedBehaviour(this);
    }
    m_DeselectListener = registered && objects != nullptr ? listener : nullptr;
}

// Without a touch manager the handler is dropped and not remembered for later.
void BuilderCameraGrid::AssignTouchCameraHandler(IDynamicCameraHandler* handler) {
    if (StageTouchManager* touches = RacingServices::Get<StageTouchManager>())
        touches->AssignDynamicCameraHandler(handler);
}

void BuilderCameraGrid::OnGridObjectSelected(GridObject* gridObject) {
    if (m_SelectionListener != nullptr) m_SelectionListener->OnGridObjectSelected(gridObject);
}

void BuilderCameraGrid::OnGridObjectDragMoved(GridObject* gridObject) {
    if (m_SelectionListener != nullptr) m_SelectionListener->OnGridObjectDragMoved(gridObject);
}

// The listener's answer is returned unchanged, and false stands in when there is no listener. The
// intercepting behaviour is not passed on, so the listener cannot base its answer on it.
bool BuilderCameraGrid::OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* /*intercepting*/) {
    return m_DeselectListener != nullptr && m_DeselectListener->OnGridObjectDeselected(gridObject);
}

void BuilderCameraGrid::OnPostProcessGridObjectDeselected(GridObject* gridObject) {
    if (m_DeselectListener != nullptr) m_DeselectListener->OnPostProcessGridObjectDeselected(gridObject);
}

}  // namespace Tamsel::Racing
