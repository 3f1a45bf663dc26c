/*
 * Runs the life of an object on the tile grid: set-up, visuals, selection, dragging, tile
 * registration, turning and clean-up. The object does its own share of a stage and passes the
 * event to its listed components through ForEachGridObjectComponent. Object and tiles refer to
 * each other: AttachToTile and AttachFreeform register it, DetachFromGrid and CleanUp undo that.
 * Initialize has to come first, as it makes the material and connector handlers, and CleanUp has
 * to precede destruction. Selecting detaches the object, dragging then moves it freely, and
 * attaching it again is left to the caller.
 */
#include "game/grid/GridObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/audio/AudioManager.h"
#include "game/framework/math/Vector3Extensions.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectMaterialHandler.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/GridObjectTrackConnectorsVisualHandler.h"
#include "game/grid/IGridHint.h"
#include "game/grid/IStageTouchRouter.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/grid/components/LODMapper.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/VisualOptimizer.h"

namespace Tamsel::Racing {

namespace {

/// Runs the hook on every listed component that still exists, by index (a
/// hook may add components).
template <typename Hook>
void ForEachGridObjectComponent(const std::vector<Engine::Ref<GridObjectComponent>>& components, Hook&& hook) {
    // The size is read again each round, so a component added by a hook is reached in the same
    // pass; an iterator would be invalid once the vector grew.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (GridObjectComponent* component = components[i].get()) hook(*component);
}

/// A yaw read back from a rotation, with the float noise of a whole-degree turn removed.
float GridObjectCleanYaw(float yaw) {
    // The result lies in [0, 360). A yaw of -90.0004 becomes 269.9996 and, being within 0.001 of a
    // whole degree, 270; a yaw of 30.5 is left alone. Rounding can lift 359.9996 to 360, which the
    // last line turns into 0.
    yaw = std::fmod(yaw, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    const float whole = std::round(yaw);
    if (std::fabs(yaw - whole) < 1e-3f) yaw = whole;
    return yaw >= 360.0f ? yaw - 360.0f : yaw;
}

}  // namespace

void GridObjectAttributes::DescribeFields(Engine::FieldTable<GridObjectAttributes>& fields) {
    fields.Field("m_IsDestructible", &GridObjectAttributes::m_IsDestructible);
    fields.Field("m_DestroyImmediately", &GridObjectAttributes::m_DestroyImmediately);
    fields.Field("m_IsReplaceable", &GridObjectAttributes::m_IsReplaceable);
    fields.Field("m_IsUnique", &GridObjectAttributes::m_IsUnique);
    fields.Field("m_IsOptional", &GridObjectAttributes::m_IsOptional);
    fields.Field("m_MaxInstances", &GridObjectAttributes::m_MaxInstances);
}

GridObject::GridObject() = default;
GridObject::~GridObject() = default;

// --- Engine callbacks

void GridObject::Awake() {
    if (gameObject()->name().find(m_ItemID) == std::string::npos)
        Engine::Debug::LogError(Tamsel::Format(
            "[GridObject] GridObject {0}'s name does not match its item id {1}, this can cause unforeseen errors.",
            gameObject()->name(), m_ItemID));
}

void GridObject::Start() {
    // A fallback for an object that nothing has initialised: it gets no game context, but is still
    // registered with the manager. Once Initialize has run, this does nothing.
    if (!m_InitializeOnStart || m_HasInitialized) return;
    Engine::Debug::LogError(Tamsel::Format(
        "[Grid Object] Grid Object {0} is trying to initialize with no Stage object!", gameObject()->name()));
    Initialize(nullptr, true);
}

void GridObject::TransferAssetHandlerReference(Tamsel::Assets::AssetHandlePtr& handle) {
    // The object takes the handle over: the caller's is left empty, and the loader is told of the
    // new holder, since OnDestroy unloads with this object as the caller.
    m_AssetHandle = std::move(handle);
    handle.reset();
    if (m_AssetHandle != nullptr) AssetLoader::Instance().ModifyHandleCaller(m_AssetHandle, this);
}

void GridObject::OnDestroy() {
    // The handle is given back ahead of the clean-up test, because CleanUp does not release it and
    // an object cleaned up earlier returns on the next line.
    if (m_AssetHandle != nullptr) AssetLoaderExtension::Unload(this, m_AssetHandle);
    if (m_HasCleanedUp) return;
    Engine::Debug::LogError(Tamsel::Format("[Grid Object Error] Grid Object {0} is destroyed without being cleaned up!",
                                           gameObject()->name()));
    CleanUp();
}

// Raising the flag without a clean-up keeps OnDestroy from logging an error and running CleanUp
// while the application is closing.
void GridObject::OnApplicationQuit() { m_HasCleanedUp = true; }

// --- Life cycle

void GridObject::Initialize(const std::shared_ptr<GameContextProperties>& gameContextProperties,
                            bool registerToManager) {
    m_CurrentGameContextProperties = gameContextProperties;
    if (m_HasInitialized) {
        Engine::Debug::LogError(Tamsel::Format(
            "[Grid Object] Grid Object {0} has already initialized, initialization aborted.", gameObject()->name()));
        return;
    }
    // Raised before the hooks run, so a component that calls back into Initialize is turned away
    // instead of starting a second round.
    m_HasInitialized = true;
    m_GridObjectMaterialHandler = std::make_unique<GridObjectMaterialHandler>(this);
    m_TrackConnectorsVisualHandler = std::make_unique<GridObjectTrackConnectorsVisualHandler>(this);
    if (Grids::GridObjectTouchHandler* handler = m_TouchHandler.get())
        handler->Initialize(this, RacingServices::Get<IStageTouchRouter>());
    // The visual is the one the object's asset carries under its visual node.
    if (m_Visual.get() == nullptr)
        if (Engine::Transform* node = transform()->Find(VISUAL_NODE_NAME))
            if (AssetVisual* visual = node->GetComponent<AssetVisual>()) SetVisual(visual);
    // The mapper goes ahead of the other components because InitializeVisuals hands it the
    // optimizers; the loop further down leaves it out if it reports itself initialised.
    if (auto* mapper = GetGridObjectComponent<Grids::Component::LODMapper>();
        mapper != nullptr && !mapper->IsInitialized())
        mapper->Initialize(this);
    InitializeVisuals();
    // Components found in the visual were initialised as they were added, so this serves those
    // still waiting. With a visual present, they get OnGridObjectVisualInitialized before their
    // own Initialize.
    ForEachGridObjectComponent(m_GridObjectComponents, [this](GridObjectComponent& component) {
        if (!component.IsInitialized()) component.Initialize(this);
    });
    if (registerToManager)
        if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) manager->RegisterGridObject(this);
    // Opens the object to updates and makes OnDestroy expect a CleanUp. CleanUp leaves
    // m_HasInitialized set, so a later Initialize on the same object is refused.
    m_HasCleanedUp = false;
    m_HasInitialized = true;
}

void GridObject::InitializeVisuals() {
    AssetVisual* visual = m_Visual.get();
    if (visual == nullptr) return;
    // The scene's tiers: the builder shows its light meshes, a race the ones the device can carry.
    const std::vector<VisualOptimizer::TrackDefinition> tiers = VisualOptimizer::GetAdditiveTiers();
    auto* mapper = GetGridObjectComponent<Grids::Component::LODMapper>();
    const std::vector<VisualOptimizer*> optimizers = visual->GetAllAssetsOfBaseType<VisualOptimizer>();
    for (VisualOptimizer* optimizer : optimizers) {
        optimizer->Initialize(tiers);
        if (mapper != nullptr) mapper->OnOptimizedVisualsLoaded(optimizer);
    }
    // They are initialised on joining but not moved, so a component of the visual keeps its node
    // and local position there. One already listed is skipped, and a repeated call adds no
    // duplicates.
    AddGridObjectComponent(visual->GetAllAssetsOfBaseType<GridObjectComponent>(), true, false);
    ForEachGridObjectComponent(m_GridObjectComponents, [visual](GridObjectComponent& component) {
        component.OnGridObjectVisualInitialized(visual);
    });
    if (!m_GridObjectMaterialHandler) return;
    // A held track piece keeps the look its selection gave it until it is put down.
    if (m_IsSelected && !GetTrackPieceComponents(false, false).empty()) {
        m_GridObjectMaterialHandler->ResetToOriginalMaterials();
        return;
    }
    for (const VisualOptimizer* optimizer : optimizers) {
        std::vector<Engine::Renderer*> renderers;
        for (const auto& renderer : optimizer->AllRenderers())
            if (renderer.get() != nullptr) renderers.push_back(renderer.get());
        m_GridObjectMaterialHandler->AddRenderers(renderers);
    }
}

// Order matters: tiles are released while the list still names them, and the game context goes
// after the components, whose CleanUp may still read it. The component list and both handlers are
// kept, so OnFinishLineComponentDetached has to test m_HasCleanedUp before it touches the
// connectors.
void GridObject::CleanUp() {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) manager->UnregisterGridObject(this);
    for (const auto& tile : m_AssociatedTiles)
        if (Tile* t = tile.get()) t->UnRegisterGridObject(this);
    m_AssociatedTiles.clear();
    m_OnGridObjectRotated.Clear();
    m_AssociatedGridObjects.clear();
    CleanUpComponents();
    if (m_TrackConnectorsVisualHandler) m_TrackConnectorsVisualHandler->CleanUp();
    if (m_GridObjectMaterialHandler) m_GridObjectMaterialHandler->CleanUp();
    m_CurrentGameContextProperties.reset();
    m_HasCleanedUp = true;
}

void GridObject::OnFinishLineComponentAttached(GridObjectComponent* finishLine) {
    m_AttachedFinishLine = finishLine;
    m_TrackConnectorVisualsShown = false;
    if (m_TrackConnectorsVisualHandler) m_TrackConnectorsVisualHandler->DisableRenderersNearFinishLine(finishLine);
}

void GridObject::OnFinishLineComponentDetached() {
    m_AttachedFinishLine = nullptr;
    if (m_HasCleanedUp) return;
    m_TrackConnectorVisualsShown = true;
    if (m_TrackConnectorsVisualHandler) m_TrackConnectorsVisualHandler->EnableFinishLineRenderers();
}

void GridObject::OnNearbyComponentConnected(GridObjectComponent* other, GridObject* detected) {
    ForEachGridObjectComponent(m_GridObjectComponents,
                               [&](GridObjectComponent& c) { c.OnNearbyComponentConnected(other, detected); });
}

void GridObject::OnNearbyComponentDisconnected(GridObjectComponent* other, GridObject* detected) {
    ForEachGridObjectComponent(m_GridObjectComponents,
                               [&](GridObjectComponent& c) { c.OnNearbyComponentDisconnected(other, detected); });
}

// --- Selection and dragging

void GridObject::OnSelected() {
    m_IsSelected = true;
    DetachFromGrid();
    TriggerComponentsOnSelected();
    transform()->setLocalScale(Engine::Vector3::one);
}

void GridObject::OnDeselected() {
    m_IsSelected = false;
    m_DragStyle = eDragStyle::DEFAULT;
    if (Grids::GridObjectTouchHandler* handler = m_TouchHandler.get()) handler->ProcessDeselected();
    TriggerComponentsOnDeselected();
}

void GridObject::OnTouchDrag() {
    const Grids::GridObjectTouchHandler* handler = m_TouchHandler.get();
    if (handler == nullptr) return;
    const Engine::Vector3 target = GetPositionOnConstructionPlane(handler->TouchEvent());
    if (Vector3Extensions::IsNaN(target)) return;  // a sample off the plane leaves the object where it is
    Engine::Transform* own = transform();
    // The object follows in x and z and keeps its own height; a terrain height found during the
    // lookup is kept in m_FreeFormAttachmentHeight instead.
    own->setPosition({target.x, own->position().y, target.z});
    MoveComponents();
}

// Casts the touch through the grid camera onto the drag plane's layer. NaN means no point: no
// manager, no camera, no such layer or a ray that misses. A FREE_FORM object also gets the terrain
// height of the object that the tile under the point offers for snapping.
Engine::Vector3 GridObject::GetPositionOnConstructionPlane(const Input::TouchEvent& touchEvent) {
    GridManager* manager = GridManager::IsInstanceNull() ? nullptr : GridManager::Instance();
    const GridCamera* gridCamera = manager != nullptr ? manager->GetGridCamera() : nullptr;
    const Engine::Camera* camera = gridCamera != nullptr ? gridCamera->GetCamera() : nullptr;
    if (camera == nullptr || manager->DragPlaneLayerMask() < 0) return Vector3Extensions::NaN();
    const Engine::Ray ray = camera->ScreenPointToRay({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    Engine::RaycastHit hit;
    // DragPlaneLayerMask holds a layer index despite its name, while the cast wants a bit mask:
    // index 5 becomes 1 << 5 = 32. That is why a negative index had to stop the method above.
    if (!Engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::max(), 1 << manager->DragPlaneLayerMask()))
        return Vector3Extensions::NaN();
    Engine::Vector3 point = hit.point;
    if (m_PlacementStyle != ePlacementStyle::FREE_FORM) return point;

    const GridHandler* handler = manager->GetGridHandlerFromWorldPosition(point);
    if (handler == nullptr) return point;
    const Tile* tile = handler->GetTileFromWorldPosition(point);
    const GridObject* snapping = tile != nullptr ? tile->SnappingGridObject() : nullptr;
    if (snapping == nullptr) {
        m_FreeFormAttachmentHeight = DEFAULT_FREEFORM_OBJECT_ATTACHMENT_HEIGHT;
        return point;
    }
    // The first component that reports a terrain surface decides. An empty optional differs from a
    // height of 0, so a surface at 0 is honoured; if none answers, the point keeps the plane's
    // height.
    for (const auto& component : snapping->GridObjectComponents()) {
        const GridObjectComponent* c = component.get();
        if (c == nullptr) continue;
        if (const std::optional<float> height = c->TerrainSurfaceHeight()) {
            point.y = *height;
            m_FreeFormAttachmentHeight = *height;
            break;
        }
    }
    return point;
}

// --- Tiles

void GridObject::SetTrackGrid(TrackGrid* trackGrid) { m_TrackGrid = trackGrid; }
void GridObject::SetTouchHandler(Grids::GridObjectTouchHandler* handler) { m_TouchHandler = handler; }

Engine::Transform* GridObject::GridAnchor() const {
    Engine::Transform* anchor = m_GridAnchor.get();
    return anchor != nullptr ? anchor : transform();
}

// Off the registered grids, or without a manager, the scene's own handler serves as a fallback, so
// tiles can still be resolved. Callers have to expect null, as that service may be absent.
GridHandler* GridObject::GridHandlerUnderObject() const {
    if (!GridManager::IsInstanceNull())
        if (GridHandler* handler = GridManager::Instance()->GetGridHandlerFromWorldPosition(transform()->position()))
            return handler;
    return RacingServices::Get<GridHandler>();
}

// Moves the anchor to the tile, takes the tiles under the footprint, settles the height and then
// tells the components. With simulatePosition set it stops after the move, so a position can be
// tried without changing tiles, components or the stored placement.
void GridObject::AttachToTile(Tile* tile, bool simulatePosition) {
    if (tile == nullptr) return;
    Engine::Transform* anchor = GridAnchor();
    const Engine::Transform* tileAnchor = tile->GridObjectAnchor();
    Engine::Vector3 position = tileAnchor != nullptr ? tileAnchor->position() : tile->transform()->position();
    TrackGrid* footprint = m_TrackGrid.get();
    if (footprint != nullptr) position += footprint->GetGridOffsetFromCenter();
    anchor->setPosition(position);
    if (simulatePosition) return;

    // This only forgets the old tiles and does not unregister from them, so an object already on
    // the grid has to pass through DetachFromGrid first.
    m_AssociatedTiles.clear();
    const GridHandler* handler = GridHandlerUnderObject();
    if (footprint != nullptr && handler != nullptr) {
        const std::vector<Engine::Vector3>& cells = footprint->GetAllGridPositions();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            Tile* under = handler->GetTileFromWorldPosition(cells[k]);
            if (under == nullptr) continue;
            const Tile::ePlacementFlag flag = footprint->GetTilePlacementFlag(static_cast<int>(k));
            // Availability is asked before registering, as the registration may change the answer.
            // Optional or occupied tiles are not taken as the object's own, but they receive the
            // flag below all the same.
            if (!Tile::IsOptionalTile(flag) && under->IsTileAvailable()) {
                m_AssociatedTiles.emplace_back(under);
                under->RegisterGridObject(this);
            }
            under->RegisterPlacementFlag(flag, this);
        }
    }
    // Runs once the tiles are known, as the height comes from them, and before the hooks and the
    // saved position, which have to see the final height.
    RefreshHeightFromTerrainHeights();
    AttachComponents();
    m_PreviousPlacedPosition = anchor->position();
    m_PreviousPlacedRotation = anchor->eulerAngles();
    m_TargetRotation = m_PreviousPlacedRotation;
    SetObjectsOnGridInteractionActive(true);
}

// The object stays where it is: no anchor move, flags or height change. A null tile is allowed and
// leaves it unregistered, though its components still run their placement hooks.
void GridObject::AttachFreeform(Tile* tile) {
    m_AssociatedTiles.clear();
    if (tile != nullptr) {
        m_AssociatedTiles.emplace_back(tile);
        tile->RegisterGridObject(this);
    }
    AttachComponents();
}

void GridObject::DetachFromGrid() {
    // The components hear of the removal while the tiles are still registered;
    // OnPostDetachComponents follows once tiles and flags are released, for work that needs them
    // free.
    DetachComponents();
    for (const auto& tile : m_AssociatedTiles)
        if (Tile* t = tile.get()) t->UnRegisterGridObject(this);
    m_AssociatedTiles.clear();
    if (TrackGrid* footprint = m_TrackGrid.get()) {
        if (const GridHandler* handler = GridHandlerUnderObject()) {
            // Flags were also set on tiles that are not in m_AssociatedTiles, so the footprint is
            // walked again. The handler is looked up from the object's current position, so
            // detaching has to happen before the object is moved.
            const std::vector<Engine::Vector3>& cells = footprint->GetAllGridPositions();
            for (std::size_t k = 0; k < cells.size(); ++k)
                if (Tile* under = handler->GetTileFromWorldPosition(cells[k]))
                    under->UnRegisterPlacementFlag(footprint->GetTilePlacementFlag(static_cast<int>(k)), this);
        }
    }
    OnPostDetachComponents();
    SetObjectsOnGridInteractionActive(false);
}

bool GridObject::IsAttachedToGrid() const {
    return std::any_of(m_AssociatedTiles.begin(), m_AssociatedTiles.end(),
                       [](const auto& t) { return t.get() != nullptr; });
}

void GridObject::RefreshHeightFromTerrainHeights() {
    // With both flags set the lowest height wins. Tiles at 0.5, 2 and 1 give 0.5 when
    // m_SnapToLowestTerrainHeight is set, and 2 when only m_CheckTerrainHeight is.
    if (!m_SnapToLowestTerrainHeight && !m_CheckTerrainHeight) return;
    bool any = false;
    float height = 0.0f;
    for (const auto& ref : m_AssociatedTiles) {
        const Tile* tile = ref.get();
        if (tile == nullptr) continue;
        const float h = tile->GetTerrainHeight();
        // The first height is taken as it is; comparing it with the initial 0 would turn -2 and -1
        // into 0 instead of -1 when the highest is wanted.
        if (!any)
            height = h;
        else
            height = m_SnapToLowestTerrainHeight ? std::min(height, h) : std::max(height, h);
        any = true;
    }
    if (!any) return;
    Engine::Transform* anchor = GridAnchor();
    const Engine::Vector3 position = anchor->position();
    anchor->setPosition({position.x, height, position.z});
}

void GridObject::SetObjectsOnGridInteractionActive(bool active) {
    for (const auto& object : _objectsOnGridInteraction)
        if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// --- Components

void GridObject::RemoveGridObjectComponent(GridObjectComponent* component) {
    std::erase_if(m_GridObjectComponents, [component](const auto& ref) { return ref.get() == component; });
    // The cache holds plain pointers, so it is dropped here and rebuilt on the next request.
    m_AllTrackPieceComponents.clear();
}

void GridObject::AddGridObjectComponent(GridObjectComponent* component, bool initializeComponent, bool reparent) {
    if (component == nullptr || component->ExcludeInTier()) return;
    if (std::any_of(m_GridObjectComponents.begin(), m_GridObjectComponents.end(),
                    [component](const auto& ref) { return ref.get() == component; }))
        return;
    // Listed before its Initialize runs, so the component can already be found through the object,
    // and a nested attempt to add it is stopped by the duplicate test.
    m_GridObjectComponents.emplace_back(component);
    m_AllTrackPieceComponents.clear();
    if (reparent && component->gameObject() != gameObject()) {
        component->transform()->SetParent(transform(), false);
        component->transform()->setLocalPosition(Engine::Vector3::zero);
    }
    if (initializeComponent) component->Initialize(this);
}

void GridObject::AddGridObjectComponent(const std::vector<GridObjectComponent*>& components, bool initializeComponent,
                                        bool reparent) {
    for (GridObjectComponent* component : components) AddGridObjectComponent(component, initializeComponent, reparent);
}

void GridObject::RemoveAndDestroyGridObjectComponent(GridObjectComponent* component) {
    if (component == nullptr) return;
    RemoveGridObjectComponent(component);
    component->CleanUp();
    // Destroying the node of a component that sits on the object itself would destroy the object
    // too, so in that case only the component goes.
    if (component->gameObject() != gameObject())
        Engine::Object::Destroy(component->gameObject());
    else
        Engine::Object::Destroy(component);
}

const std::vector<GridObject*>& GridObject::GetAssociatedGridObjects() {
    if (std::find(m_AssociatedGridObjects.begin(), m_AssociatedGridObjects.end(), this) ==
        m_AssociatedGridObjects.end())
        m_AssociatedGridObjects.push_back(this);
    return m_AssociatedGridObjects;
}

Engine::Vector3 GridObject::GetCenterPosition() const { return transform()->position(); }

// --- Turning

float GridObject::GetRotationDegrees(ePlacementStyle placementStyle) {
    switch (placementStyle) {
        case ePlacementStyle::SNAP_TO_GRID:
            return 90.0f;
        case ePlacementStyle::FREE_FORM:
            return 45.0f;
        default:
            return 0.0f;
    }
}

void GridObject::Rotate(float degrees, bool triggerEffects) {
    // A turn must not unlock an object that was locked before it (one queued for deletion).
    const bool wasLocked = LockTouches();
    SetLockTouches(true);
    // NaN asks for the style's own step; 0 could not, being a valid angle.
    if (std::isnan(degrees)) degrees = GetRotationDegrees(m_PlacementStyle);
    Rotate(GetCenterPosition(), degrees, triggerEffects);
    // The lock is restored before the hint and the listeners run, so they find the object's
    // earlier lock state, and a change they make to it is not overwritten.
    SetLockTouches(wasLocked);
    if (triggerEffects)
        if (IGridHint* hint = RacingServices::Get<IGridHint>()) hint->HandleHint(this);
    m_OnGridObjectRotated.Invoke(this);
}

void GridObject::Rotate(Engine::Vector3 center, float angles, bool triggerEffects) {
    transform()->RotateAround(center, transform()->up(), angles);
    // The target keeps yaw alone and wraps: 300 plus 90 gives 30. fmod keeps the sign, so turning
    // by -90 from 0 gives -90.
    m_TargetRotation = {0.0f, std::fmod(m_TargetRotation.y + angles, 360.0f), 0.0f};
    if (!triggerEffects) return;
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    HandleAsymmetricRotation(handler != nullptr ? handler->TileSize() / 2.0f : 0.0f);
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnObjectRotated(); });
}

// Called after the turn, so the new yaw picks the direction. With an offset of 0.5 the shifts in x
// and z are (-0.5, 0.5) at 90, (0.5, 0.5) at 180, (0.5, -0.5) at 270 and (-0.5, -0.5) at 0. Over
// four quarter turns they add up to zero, so the object does not drift.
void GridObject::HandleAsymmetricRotation(float offset) {
    const TrackGrid* footprint = m_TrackGrid.get();
    if (footprint == nullptr || footprint->HasSymmetricVolume()) return;
    // Cleaned because the comparisons below sit right on the quarter turns: 89.9999 would count as
    // below 90 and reverse the z shift.
    const float yaw = GridObjectCleanYaw(transform()->localEulerAngles().y);
    constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    const float dx = yaw < 180.0f - epsilon ? -offset : offset;
    const float dz = (yaw < 90.0f - epsilon || yaw > 180.0f + epsilon) ? -offset : offset;
    Engine::Transform* anchor = GridAnchor();
    anchor->setPosition(anchor->position() + Engine::Vector3{dx, 0.0f, dz});
}

// --- Component dispatch

void GridObject::AttachComponents() {
    // Both hooks run for one component before the next is served, so PrePlaceOnGridSetup cannot
    // count on later components being prepared.
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) {
        c.PrePlaceOnGridSetup();
        c.OnObjectPlacedOnGrid();
    });
}

void GridObject::DetachComponents() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnObjectRemovedFromGrid(); });
}

void GridObject::OnPostDetachComponents() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnPostObjectRemovedFromGrid(); });
}

void GridObject::CleanUpComponents() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.CleanUp(); });
}

void GridObject::TriggerComponentsOnSelected() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnObjectSelected(); });
}

void GridObject::TriggerComponentsOnDeselected() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnObjectDeselected(); });
}

void GridObject::MoveComponents() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnObjectMoved(); });
}

void GridObject::UpdateAllComponents(float deltaTime) {
    ForEachGridObjectComponent(m_GridObjectComponents,
                               [deltaTime](GridObjectComponent& c) { c.UpdateComponent(deltaTime); });
}

void GridObject::LateUpdateAllComponents(float deltaTime) {
    ForEachGridObjectComponent(m_GridObjectComponents,
                               [deltaTime](GridObjectComponent& c) { c.LateUpdateComponent(deltaTime); });
}

void GridObject::UpdateGridObject(float deltaTime) {
    // Components are not ticked before Initialize or after CleanUp, though they stay listed.
    if (m_HasInitialized && !m_HasCleanedUp) UpdateAllComponents(deltaTime);
}

void GridObject::LateUpdateGridObject(float deltaTime) {
    if (m_HasInitialized && !m_HasCleanedUp) LateUpdateAllComponents(deltaTime);
}

void GridObject::OnTerrainSwapped(TerrainComponent* terrain) {
    ForEachGridObjectComponent(m_GridObjectComponents,
                               [terrain](GridObjectComponent& c) { c.OnTerrainSwapped(terrain); });
}

void GridObject::OnTerrainTransferred(TerrainComponent* terrain) {
    ForEachGridObjectComponent(m_GridObjectComponents,
                               [terrain](GridObjectComponent& c) { c.OnTerrainTransferred(terrain); });
}

void GridObject::OnRaceValidated() {
    if (Grids::GridObjectTouchHandler* handler = m_TouchHandler.get()) handler->ProcessRaceValidationUpdated();
    if (m_TrackConnectorsVisualHandler) m_TrackConnectorsVisualHandler->UpdateTrackConnectorShadows();
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnRaceValidated(); });
}

void GridObject::OnRaceModeInitialized() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnRaceModeInitialized(); });
}

void GridObject::OnBuilderModeInitialized() {
    ForEachGridObjectComponent(m_GridObjectComponents, [](GridObjectComponent& c) { c.OnBuilderModeInitialized(); });
}

// --- Track pieces

const std::vector<GridObjectComponent*>& GridObject::GetTrackPieceComponents(bool /*getContainerObject*/,
                                                                             bool forceRefresh) {
    // The returned reference is the cache itself: adding or removing a component clears it, so a
    // caller must do neither while walking it. The first parameter has no effect. An object
    // without track pieces is searched again on each call, as an empty cache looks the same as an
    // unbuilt one.
    if (forceRefresh) m_AllTrackPieceComponents.clear();
    if (m_AllTrackPieceComponents.empty())
        ForEachGridObjectComponent(m_GridObjectComponents, [this](GridObjectComponent& c) {
            if (c.IsTrackPieceComponent()) m_AllTrackPieceComponents.push_back(&c);
        });
    return m_AllTrackPieceComponents;
}

const std::vector<TrackAnchorLink>& GridObject::GetAllLeftTrackAnchors() {
    if (m_AllLeftTrackAnchors.empty())
        for (const GridObjectComponent* piece : GetTrackPieceComponents(true, false))
            piece->AppendLeftLaneAnchors(m_AllLeftTrackAnchors);
    return m_AllLeftTrackAnchors;
}

// --- Misc

void GridObject::SetVisual(AssetVisual* visual) {
    if (visual == m_Visual.get()) return;
    // The old visual unloads: its renderers go back to their shared materials.
    if (m_GridObjectMaterialHandler && m_Visual.get() != nullptr)
        m_GridObjectMaterialHandler->ResetToOriginalMaterials();
    m_Visual = visual;
    if (!m_TrackConnectorsVisualHandler) return;
    m_TrackConnectorsVisualHandler->Initialize();
    // A race shows no joints, also before (or without) a validation of its race path.
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    if (scene != nullptr && scene->IsRacingMode()) m_TrackConnectorsVisualHandler->UpdateVisualsForRaceMode();
}

std::vector<Engine::Renderer*> GridObject::VisualRenderers() const {
    std::vector<Engine::Renderer*> renderers;
    const AssetVisual* visual = m_Visual.get();
    if (visual == nullptr) return renderers;
    for (Engine::MeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::MeshRenderer>())
        renderers.push_back(renderer);
    for (Engine::SkinnedMeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::SkinnedMeshRenderer>())
        renderers.push_back(renderer);
    return renderers;
}

void GridObject::AddVisualRenderers(const std::vector<Engine::Renderer*>& renderers) {
    if (m_GridObjectMaterialHandler) m_GridObjectMaterialHandler->AddRenderers(renderers);
}

void GridObject::RemoveVisualRenderers(const std::vector<Engine::Renderer*>& renderers) {
    if (m_GridObjectMaterialHandler) m_GridObjectMaterialHandler->ResetToOriginalMaterial(renderers);
}

// Taking the node's name as the id satisfies the match that Awake tests.
void GridObject::SetItemID(bool /*renameVisualObject*/) { m_ItemID = gameObject()->name(); }

bool GridObject::TryPlaySfxOnPlacement() {
    // The flag limits the sound to one placement. It is raised even when no audio manager exists,
    // so true means the sound was due, not that it was heard.
    if (m_DidPlaySfxOnPlacement || m_SfxOnPlacement.empty()) return false;
    m_DidPlaySfxOnPlacement = true;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySFX(m_SfxOnPlacement, false, 0.0f, 1.0f);
    return true;
}

void GridObject::SetLocked(Grids::GridObjectTouchHandler* touchHandler, bool value) {
    if (touchHandler != nullptr) touchHandler->SetIsLocked(value);
}

// Without a touch handler the object reads as unlocked and SetLockTouches does nothing, so Rotate
// can save and restore the state either way.
bool GridObject::LockTouches() const {
    const Grids::GridObjectTouchHandler* handler = m_TouchHandler.get();
    return handler != nullptr && handler->IsLocked();
}

void GridObject::SetLockTouches(bool value) { SetLocked(m_TouchHandler.get(), value); }

// The component list is among these fields, so it can hold components before Initialize, which
// tests each one for IsInitialized. m_Visual is not among them; Initialize looks it up under the
// visual node.
void GridObject::DescribeFields(Engine::FieldTable<GridObject>& fields) {
    fields.Field("m_ItemID", &GridObject::m_ItemID);
    fields.Field("m_InitializeOnStart", &GridObject::m_InitializeOnStart);
    fields.Field("m_TrackGrid", &GridObject::m_TrackGrid);
    fields.Field("m_GridAnchor", &GridObject::m_GridAnchor);
    fields.Field("m_PlacementStyle", &GridObject::m_PlacementStyle);
    fields.Field("m_SnapToLowestTerrainHeight", &GridObject::m_SnapToLowestTerrainHeight);
    fields.Field("m_CheckTerrainHeight", &GridObject::m_CheckTerrainHeight);
    fields.Field("m_SfxOnPlacement", &GridObject::m_SfxOnPlacement);
    fields.Field("_objectsOnGridInteraction", &GridObject::_objectsOnGridInteraction);
    fields.Field("m_IsSavable", &GridObject::m_IsSavable);
    fields.Field("m_TouchHandler", &GridObject::m_TouchHandler);
    fields.Field("m_GridObjectAttributes", &GridObject::m_GridObjectAttributes);
    fields.Field("m_GridObjectComponents", &GridObject::m_GridObjectComponents);
}

}  // namespace Tamsel::Racing
