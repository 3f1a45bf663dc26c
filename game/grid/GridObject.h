// Anything that stands on the track grid: a track piece, a decoration, a
// terrain piece, a car, the start piece, the finish line. One scene object
// made from a template, identified by its item id, with a footprint of cells
// (TrackGrid) that each claim a placement flag, a grid anchor that snaps to
// tiles, a placement style and a list of components that do the work of the
// piece and hear every event of its life. The object itself initializes and
// cleans up, attaches to and detaches from tiles, follows a dragging finger
// on the drag plane and turns. Which objects exist, where a dropped object
// may land and what it replaces are the grid-object manager's and the
// placement rules' business.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/TrackAnchorLink.h"

namespace Engine {
class GameObject;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing::Grids {
class GridObjectTouchHandler;
}

namespace Tamsel::Racing {

class AssetVisual;
class GameContextProperties;
class GridHandler;
class GridObjectMaterialHandler;
class GridObjectTrackConnectorsVisualHandler;
class Tile;
class TrackGrid;
class TerrainComponent;

/// The fixed attributes of a grid object, set on its template; the manager
/// and the placement rules give them their effect.
struct GridObjectAttributes {
    bool m_IsDestructible = true;
    bool m_DestroyImmediately = false;
    bool m_IsReplaceable = true;
    bool m_IsUnique = false;    // at most one on the grid; a new one replaces the old
    bool m_IsOptional = false;  // the object's tiles do not count for tile-index lists
    int m_MaxInstances = -1;    // negative: unlimited

    bool IsDestructible() const { return m_IsDestructible; }
    void SetIsDestructible(bool value) { m_IsDestructible = value; }
    bool DestroyImmediately() const { return m_DestroyImmediately; }
    bool IsReplaceable() const { return m_IsReplaceable; }
    void SetIsReplaceable(bool value) { m_IsReplaceable = value; }
    bool IsUnique() const { return m_IsUnique; }
    bool IsOptional() const { return m_IsOptional; }
    int MaxInstances() const { return m_MaxInstances; }

    static void DescribeFields(Engine::FieldTable<GridObjectAttributes>& fields);
};

class GridObject : public Engine::Behaviour {
public:
#define RACING_GRID_OBJECT_PLACEMENT_STYLES(X) X(SNAP_TO_GRID, 0) X(FREE_FORM, 1) X(SELF_DESTRUCT_ON_PLACEMENT, 2)
    ENGINE_NESTED_ENUM(ePlacementStyle, int, RACING_GRID_OBJECT_PLACEMENT_STYLES)
#define RACING_GRID_OBJECT_DRAG_STYLES(X) X(DEFAULT, 0) X(FROM_TRAY, 1)
    ENGINE_NESTED_ENUM(eDragStyle, int, RACING_GRID_OBJECT_DRAG_STYLES)

    static constexpr float DEFAULT_FREEFORM_OBJECT_ATTACHMENT_HEIGHT = 0.0f;
    /// The child of a template that carries the object's visual.
    static constexpr std::string_view VISUAL_NODE_NAME = "Visual";

    struct SetupConstants {
        /// The suffix of a vehicle's low-detail visual path.
        static constexpr std::string_view LOW_POLY_SUFFIX = "LowPoly";
    };

    using GridObjectEvent = Tamsel::Event<GridObject*>;

    GridObject();
    ~GridObject() override;

    // --- Life cycle
    /// Keeps the scene's game-context properties and, the first time only,
    /// initializes the touch handler and the components and (when asked)
    /// registers with the scene's grid-object manager. A second call logs an
    /// error and changes nothing else.
    virtual void Initialize(const std::shared_ptr<GameContextProperties>& gameContextProperties,
                            bool registerToManager);
    /// Every grid object is its own container.
    virtual GridObject* GetContainerGridObject() { return this; }
    /// A stand-in dragged from the tray until the real object has loaded
    /// (a ProxyGridObject): never saved with the track.
    virtual bool IsProxy() const { return false; }
    /// Unregisters, leaves its tiles, cleans up its components.
    virtual void CleanUp();

    virtual void OnNearbyComponentConnected(GridObjectComponent* otherConnectingComponent,
                                            GridObject* detectedGridObject);
    virtual void OnNearbyComponentDisconnected(GridObjectComponent* otherConnectingComponent,
                                               GridObject* detectedGridObject);

    // --- Selection and dragging
    virtual void OnSelected();
    virtual void OnDeselected();
    /// Moves the object (x and z) under the touch handler's current touch on the
    /// drag plane; a sample that misses the plane leaves it where it is.
    virtual void OnTouchDrag();

    // --- Tiles
    /// Snaps the grid anchor onto the tile; unless only simulating, registers
    /// on the footprint's tiles and flags and tells the components.
    virtual void AttachToTile(Tile* tile, bool simulatePosition);
    virtual void AttachFreeform(Tile* tile);
    virtual void DetachFromGrid();
    bool IsAttachedToGrid() const;
    void RefreshHeightFromTerrainHeights();

    // --- Components
    template <typename T>
    bool HasGridObjectComponent() const {
        return GetGridObjectComponent<T>() != nullptr;
    }
    /// The first listed component that is a T, or null.
    template <typename T>
    T* GetGridObjectComponent() const {
        for (const auto& component : m_GridObjectComponents)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    /// Every listed component that is a T, in list order.
    template <typename T>
    std::vector<T*> GetGridObjectComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_GridObjectComponents)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        return found;
    }
    /// A component of the object is a car's hub.
    bool IsVehicle() const {
        for (const auto& component : m_GridObjectComponents)
            if (component.get() != nullptr && component->IsVehicleComponent()) return true;
        return false;
    }
    virtual void RemoveGridObjectComponent(GridObjectComponent* component);
    /// Appends the component unless it is listed already or excluded in the
    /// tier; `reparent` moves its node under the object, `initializeComponent`
    /// initializes it with the object.
    virtual void AddGridObjectComponent(GridObjectComponent* component, bool initializeComponent, bool reparent);
    void AddGridObjectComponent(const std::vector<GridObjectComponent*>& components, bool initializeComponent,
                                bool reparent);
    void RemoveAndDestroyGridObjectComponent(GridObjectComponent* component);

    virtual const std::vector<GridObject*>& GetAssociatedGridObjects();
    /// The object's world position.
    virtual Engine::Vector3 GetCenterPosition() const;

    // --- Turning
    /// Turns by the degrees (NaN: the style's default step), with the
    /// asymmetric-footprint correction and the components told when
    /// `triggerEffects` is set; then the rotation event fires.
    void Rotate(float degrees, bool triggerEffects);
    virtual void Rotate(Engine::Vector3 center, float angles, bool triggerEffects);
    /// 90 for snapping objects, 45 for free-form ones, 0 for the self-destructing.
    static float GetRotationDegrees(ePlacementStyle placementStyle);
    /// Moves the grid anchor by half a tile where a footprint of unequal size
    /// parity would leave its cells between tiles after a turn.
    void HandleAsymmetricRotation(float offset);

    /// The point on the drag plane under the touch: NaN without a grid camera
    /// or when the ray misses the plane. Free-form objects over a terrain piece
    /// take its surface height (and drop to it when placed).
    virtual Engine::Vector3 GetPositionOnConstructionPlane(const Input::TouchEvent& touchEvent);

    // --- Component dispatch
    virtual void AttachComponents();
    virtual void DetachComponents();
    virtual void OnPostDetachComponents();
    virtual void CleanUpComponents();
    virtual void TriggerComponentsOnSelected();
    virtual void TriggerComponentsOnDeselected();
    virtual void MoveComponents();
    void UpdateAllComponents(float deltaTime);
    void LateUpdateAllComponents(float deltaTime);
    /// The per-frame and late passes for an object outside the manager's loop
    /// (and the manager's own entry point): only while initialized and not cleaned up.
    virtual void UpdateGridObject(float deltaTime);
    virtual void LateUpdateGridObject(float deltaTime);
    void OnTerrainSwapped(TerrainComponent* terrain);
    void OnTerrainTransferred(TerrainComponent* terrain);
    /// The touch handler refreshes its per-cell colliders, then the components hear.
    virtual void OnRaceValidated();
    void OnRaceModeInitialized();
    void OnBuilderModeInitialized();

    // --- Finish line
    /// A finish line stands on the object: the clasp and the hole nearest it are hidden.
    void OnFinishLineComponentAttached(GridObjectComponent* finishLine);
    /// The finish line left: unless the object is cleaned up, they show again.
    void OnFinishLineComponentDetached();
    /// The finish line standing on the object, or null.
    GridObjectComponent* AttachedFinishLine() const { return m_AttachedFinishLine.get(); }
    /// Whether the track-connector visuals are shown (hidden under a finish line).
    bool AreTrackConnectorVisualsShown() const { return m_TrackConnectorVisualsShown; }

    // --- Track pieces
    /// The track-piece components, cached (an object without any rescans).
    const std::vector<GridObjectComponent*>& GetTrackPieceComponents(bool getContainerObject, bool forceRefresh);
    /// The start and end anchors of every track piece's left lane, cached once filled.
    const std::vector<TrackAnchorLink>& GetAllLeftTrackAnchors();

    // --- Misc
    /// The item id becomes the node's name.
    void SetItemID(bool renameVisualObject);
    /// Plays the placement sound the first time only; true when it played.
    bool TryPlaySfxOnPlacement();
    static void SetLocked(Grids::GridObjectTouchHandler* touchHandler, bool value);

    // --- Properties
    TrackGrid* GetTrackGrid() const { return m_TrackGrid.get(); }
    void SetTrackGrid(TrackGrid* trackGrid);
    /// The grid anchor, or the object's own transform when none is set.
    Engine::Transform* GridAnchor() const;
    void SetGridAnchor(Engine::Transform* anchor) { m_GridAnchor = anchor; }
    ePlacementStyle PlacementStyle() const { return m_PlacementStyle; }
    void SetPlacementStyle(ePlacementStyle style) { m_PlacementStyle = style; }
    /// Free-form and self-destructing objects: not snapped to tiles.
    bool IsFreeForm() const { return m_PlacementStyle != ePlacementStyle::SNAP_TO_GRID; }
    Grids::GridObjectTouchHandler* TouchHandler() const { return m_TouchHandler.get(); }
    void SetTouchHandler(Grids::GridObjectTouchHandler* handler);
    GridObjectAttributes& Attributes() { return m_GridObjectAttributes; }
    const GridObjectAttributes& Attributes() const { return m_GridObjectAttributes; }
    const std::vector<Engine::Ref<GridObjectComponent>>& GridObjectComponents() const { return m_GridObjectComponents; }
    eDragStyle DragStyle() const { return m_DragStyle; }
    void SetDragStyle(eDragStyle style) { m_DragStyle = style; }
    bool LockTouches() const;
    void SetLockTouches(bool value);
    const std::vector<Engine::Ref<Tile>>& AssociatedTiles() const { return m_AssociatedTiles; }
    const std::string& ItemID() const { return m_ItemID; }
    void SetItemIDValue(std::string itemId) { m_ItemID = std::move(itemId); }
    Engine::Vector3 PreviousPlacedPosition() const { return m_PreviousPlacedPosition; }
    void SetPreviousPlacedPosition(Engine::Vector3 position) { m_PreviousPlacedPosition = position; }
    Engine::Vector3 PreviousPlacedRotation() const { return m_PreviousPlacedRotation; }
    bool IsSelected() const { return m_IsSelected; }
    float FreeFormAttachmentHeight() const { return m_FreeFormAttachmentHeight; }
    void SetFreeFormAttachmentHeight(float value) { m_FreeFormAttachmentHeight = value; }
    bool IsSavable() const { return m_IsSavable; }
    bool IsInitialized() const { return m_HasInitialized; }
    bool HasCleanedUp() const { return m_HasCleanedUp; }
    Engine::Vector3 TargetRotation() const { return m_TargetRotation; }
    const std::shared_ptr<GameContextProperties>& CurrentGameContextProperties() const {
        return m_CurrentGameContextProperties;
    }
    const std::string& SfxOnPlacement() const { return m_SfxOnPlacement; }
    void SetSfxOnPlacement(std::string path) { m_SfxOnPlacement = std::move(path); }
    void SetTerrainHeightRule(bool snapToLowest, bool checkHeight) {
        m_SnapToLowestTerrainHeight = snapToLowest;
        m_CheckTerrainHeight = checkHeight;
    }
    GridObjectEvent& OnGridObjectRotated() { return m_OnGridObjectRotated; }
    /// The object's loaded visual, or null (none loaded).
    AssetVisual* Visual() const { return m_Visual.get(); }
    /// A new visual: the old one's renderers get their original materials
    /// back and the track connectors are found again.
    void SetVisual(AssetVisual* visual);
    /// The visual's mesh and skinned renderers (none without a visual).
    std::vector<Engine::Renderer*> VisualRenderers() const;
    /// Renderers that joined the visual take the object's private materials when it has them.
    void AddVisualRenderers(const std::vector<Engine::Renderer*>& renderers);
    /// Renderers that leave the visual get their original materials back.
    void RemoveVisualRenderers(const std::vector<Engine::Renderer*>& renderers);
    /// The object's private materials; made when it first initializes (null before).
    GridObjectMaterialHandler* MaterialHandler() const { return m_GridObjectMaterialHandler.get(); }
    /// The clasps and holes of its track model; made when it first initializes (null before).
    GridObjectTrackConnectorsVisualHandler* TrackConnectorsVisualHandler() const {
        return m_TrackConnectorsVisualHandler.get();
    }

    /// Takes over the asset handle the object was instantiated from (the reference is cleared) and
    /// becomes its caller: the handle is unloaded when the object is destroyed.
    void TransferAssetHandlerReference(Tamsel::Assets::AssetHandlePtr& handle);
    const Tamsel::Assets::AssetHandlePtr& AssetHandle() const { return m_AssetHandle; }

    static void DescribeFields(Engine::FieldTable<GridObject>& fields);

    /// What the endless runner laid on this piece, for the debug buttons of
    /// development builds: the pattern difficulty's name and the pattern's
    /// name (both empty for pieces the runner did not lay).
    std::string m_DebugEndlessDifficulty;
    std::string m_DebugEndlessPatternName;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void SetObjectsOnGridInteractionActive(bool active);
    /// Shows the visual's meshes of the scene's tiers, hands its level-of-detail
    /// groups to the mapper, takes the grid-object components it holds and
    /// tells every component the visual is ready.
    void InitializeVisuals();
    /// The scene's grid handler under the object's own position, else the scene's.
    GridHandler* GridHandlerUnderObject() const;

    std::string m_ItemID = "GridObject";  // the catalogue id; the node's name must contain it
    bool m_InitializeOnStart = false;
    Engine::Ref<TrackGrid> m_TrackGrid;           // the footprint; may be absent
    Engine::Ref<Engine::Transform> m_GridAnchor;  // snaps to a tile's anchor
    ePlacementStyle m_PlacementStyle = ePlacementStyle::SNAP_TO_GRID;
    bool m_SnapToLowestTerrainHeight = false;
    bool m_CheckTerrainHeight = false;
    std::string m_SfxOnPlacement;                                            // sound path; empty for none
    std::vector<Engine::Ref<Engine::GameObject>> _objectsOnGridInteraction;  // shown only while attached
    bool m_IsSavable = true;
    Engine::Ref<Grids::GridObjectTouchHandler> m_TouchHandler;
    GridObjectAttributes m_GridObjectAttributes;
    std::vector<Engine::Ref<GridObjectComponent>> m_GridObjectComponents;
    Engine::Ref<AssetVisual> m_Visual;  // the loaded visual; may be absent
    bool m_HasCleanedUp = false;
    bool m_HasInitialized = false;
    bool m_IsSelected = false;
    std::vector<Engine::Ref<Tile>> m_AssociatedTiles;  // the tiles the object is registered on
    std::vector<GridObject*> m_AssociatedGridObjects;  // the object itself once asked for
    eDragStyle m_DragStyle = eDragStyle::DEFAULT;
    GridObjectEvent m_OnGridObjectRotated;
    Engine::Vector3 m_PreviousPlacedPosition{NAN, NAN, NAN};  // the grid anchor at the last snap
    Engine::Vector3 m_PreviousPlacedRotation{NAN, NAN, NAN};
    float m_FreeFormAttachmentHeight = 1.0f;
    Engine::Vector3 m_TargetRotation = Engine::Vector3::zero;     // (0, yaw being turned to, 0)
    std::vector<GridObjectComponent*> m_AllTrackPieceComponents;  // cache
    std::vector<TrackAnchorLink> m_AllLeftTrackAnchors;           // cache
    std::shared_ptr<GameContextProperties> m_CurrentGameContextProperties;
    bool m_DidPlaySfxOnPlacement = false;
    Engine::Ref<GridObjectComponent> m_AttachedFinishLine;
    bool m_TrackConnectorVisualsShown = true;
    std::unique_ptr<GridObjectMaterialHandler> m_GridObjectMaterialHandler;
    std::unique_ptr<GridObjectTrackConnectorsVisualHandler> m_TrackConnectorsVisualHandler;
    Tamsel::Assets::AssetHandlePtr m_AssetHandle;  // the asset the object came from, when it owns it
};

}  // namespace Tamsel::Racing
