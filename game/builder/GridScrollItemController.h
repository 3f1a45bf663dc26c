// The piece tray's recycling list: it makes the tray items of one TrayData
// (those available to the player, in the reverse of the tray's id order),
// one list entry per item sized by the item's tile footprint, the drag-out
// cells, centres a short terrain list between its clipping points and sets
// the list up from the tray's flags (padding, looping, snapping, the
// selector at the centre). GridScrollDataItem is one entry: it holds its
// item under a "TrayItems" node and the collider the list spaces by.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "game/builder/GridTray.h"

namespace Engine {
class BoxCollider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class GridTrayController;
class GridTrayItemManager;
class MaterialDuplicator;
class TrayData;
class TrayItem;
class TrayItemDataDataAsset;
class TrayItemTouchHandler;
class VehicleProgressionManager;
class GridScrollDataItem;

class GridScrollItemController : public UI::Scrollers::Draggable::DraggableScrollItemController {
public:
    using eGridTrayType = GridTray::eGridTrayType;
    static constexpr std::string_view SCROLL_ITEM_TEMPLATE_PATH = "BuilderMode/Tray/Prefabs/GridScrollDataItemTemplate";
    static constexpr std::string_view TRAY_ITEM_TEMPLATE_PATH = "BuilderMode/Tray/Prefabs/TrayItemTemplate";
    static constexpr std::string_view PROXY_GRID_OBJECT_PATH = "BuilderMode/Tray/Prefabs/ProxyGridObject";
    static constexpr std::string_view DEFAULT_VISUAL_KEY = "{0}Visual";
    static constexpr float DEFAULT_FIXED_PADDING = 30.0f;
    static constexpr float CAR_FIXED_PADDING = 50.0f;
    static constexpr std::string_view GHOST_TRACK_SHADER_NAME = "Custom/GhostTrack";
    static constexpr std::string_view GHOST_TRACK_GRAYSCALE_SHADER_NAME = "Custom/GhostTrackGrayScale";
    static constexpr std::string_view GRAYSCALE_SHADER_MARK = "Grayscale";
    static constexpr float GHOST_ALPHA = 0.5f;

    /// The two see-through looks of an item at its instance limit, by their names (once per run).
    static void RegisterShaders();

    GridScrollItemController();
    ~GridScrollItemController() override;
    /// Stops listening to the grid's registrations, which can outlive the tray in a scene unload.
    void OnDestroy() override;

    /// Trays 1 to 3 count their pieces against the pieces' instance limits.
    static bool TrayHasInstanceLimits(eGridTrayType trayType);

    /// Keeps the controller and loads the templates that are not set; when
    /// the scene asks for it, preloads every tray's items.
    void Init(GridTrayController* gridTrayController);
    /// Stocks the items of the all-themes trays, in the order basic, epic,
    /// decorations, terrains, cars: each parked, its picture set up.
    void PreloadAllTrayItems();
    void PreloadTrayItems(TrayData& trayData);
    /// Cleans up and forgets every stocked item.
    void ForceClearPreloadedItems();
    /// The stock of the tray type, or null.
    const std::vector<Engine::Ref<TrayItem>>* GetPreloadedTrayItems(eGridTrayType trayType) const;
    /// Raised once every stocked item is set up.
    Tamsel::Event<>& OnPreloadComplete() { return m_OnPreloadComplete; }
    void CleanUp();
    /// Rebuilds the list for the tray: its items, entries and settings.
    void PopulateScrollData(TrayData& trayData);
    /// Empties the list (with `clearContainers` also its cells).
    void ClearData(bool clearContainers);
    void SetupTray(const TrayData& trayData);
    void MoveLimits(const TrayData& trayData);
    /// Each cell's item stands on the cell's bottom.
    void TryAlignTrayVisualsToContainers();
    /// The formattable picture key of the item's tray ("{0}Visual" by default), the id going in for "{0}".
    std::string GetFormattableKeyFromItemID(std::string_view itemId) const;

    /// Refreshes the item's count text and, once its picture is in and the
    /// limit is reached (`hasReachedMaxInstances`, or the grid's answer when
    /// absent), draws the picture see-through.
    void UpdateTrayItemTransparency(TrayItem* trayItem, std::optional<bool> hasReachedMaxInstances = std::nullopt);
    /// Each mesh renderer of the item's picture onto a ghost copy of its
    /// material (one copy per source material): the ghost shader, half alpha.
    void ChangeShaderToTransparent(TrayItem* trayItem);
    /// Whether any renderer of the item's picture is drawn in the ghost look.
    bool IsGhosted(const TrayItem* trayItem) const;

    TrayItem* GetTrayItem(std::string_view itemId) const;
    /// The listed item of the grid object's item id, or null.
    TrayItem* GetTrayItem(const GridObject* gridObject) const;
    const std::vector<Engine::Ref<TrayItem>>& TrayItems() const { return m_TrayItems; }
    TrayItemTouchHandler* CurrentTrayItemTouchHandler() const { return m_CurrentTrayItemTouchHandler.get(); }
    const Engine::GameObject* ProxyGridObjectResource() const { return m_ProxyGridObjectResource; }
    GridTrayController* GetGridTrayController() const { return m_GridTrayController; }
    /// The list's observer: the held cell and the terrain cells' lift.
    GridTrayItemManager* GetGridTrayItemManager() const { return m_GridTrayItemManager.get(); }
    const TrayData* ShownTrayData() const { return m_TrayData; }

    bool LockTouches() const { return m_IsTrayTouchLocked; }
    void SetLockTouches(bool locked);
    bool IsContainerCurrentlyHeld() const { return m_IsContainerCurrentlyHeld; }
    void SetIsContainerCurrentlyHeld(bool held) { m_IsContainerCurrentlyHeld = held; }
    bool IsGridObjectDragged() const { return m_IsGridObjectDragged; }
    void SetIsGridObjectDragged(bool dragged) { m_IsGridObjectDragged = dragged; }
    bool IsTrayItemDragged() const { return m_IsTrayItemDragged; }
    void SetIsTrayItemDragged(bool dragged) { m_IsTrayItemDragged = dragged; }
    bool WillPreloadTrayItems() const { return m_PreloadTrayItems; }
    void SetWillPreloadTrayItems(bool preload) { m_PreloadTrayItems = preload; }
    /// Nothing is preloaded, or every preloaded item is set up.
    bool IsTrayReady() const { return m_PreloadedTrayItemsMap.empty() || m_AllTrayItemVisualsPreloaded; }
    bool HasPreloadedTrayItems() const { return !m_PreloadedTrayItemsMap.empty(); }
    bool AllowUnloading() const { return m_AllowUnloading; }
    /// After AutoScrollTime without a touch a loopable tray starts looping at
    /// AutoScrollSpeed; never while an item is out of the tray or the tray is
    /// collapsed. A scroll under way delays the wait until it ends.
    void StartAutoScrollTimer();
    void StopAutoScrollTimer();
    void DisableAutoScroll();
    void EnableAutoScroll();
    bool IsAutoScrollTimerRunning() const { return m_AutoScrollTimer.IsStarted(); }
    void SetToggleAutoScrollerOnSnap(bool toggle) { m_ToggleAutoScrollerOnSnap = toggle; }
    void SnapToItem(int index) override;
    using DraggableScrollItemController::SnapToItem;
    bool OnTouchStart(UI::Scrollers::ScrollTouchController* scrollTouchCtrl) override;
    void OnTouchEnd(UI::Scrollers::ScrollTouchController* scrollTouchCtrl) override;
    void NotifyObservers(const std::any& args = {}) override;
    void Update() override;

    void SetUseAutoScrolling(bool use) { m_UseAutoScrolling = use; }
    void SetAutoScrollTime(float seconds) { m_AutoScrollTime = seconds; }
    void SetAutoScrollSpeed(float speed) { m_AutoScrollSpeed = speed; }
    bool UseAutoScrolling() const { return m_UseAutoScrolling; }
    float AutoScrollTime() const { return m_AutoScrollTime; }
    float AutoScrollSpeed() const { return m_AutoScrollSpeed; }

    /// The item-data asset, the templates and the list's nodes, for a list built in code.
    void SetParts(std::shared_ptr<TrayItemDataDataAsset> itemData, Engine::GameObject* traySelector,
                  Engine::Transform* unusedTrayItemContainer);

    static void DescribeFields(Engine::FieldTable<GridScrollItemController>& f);

protected:
    /// The tray's drag-out cells.
    UI::Scrollers::Draggable::DraggableItemContainer* AddItemContainerComponent(
        Engine::GameObject* containerObject) override;

private:
    void StopListeningToGridRegistrations();
    void OnGridObjectRegistered(GridObject* gridObject, bool hasReachedMaxInstances);
    void OnGridObjectUnregistered(GridObject* gridObject, bool hasReachedMaxInstances);
    void OnTrayItemVisualLoaded(TrayItem* trayItem);
    void OnTrayContainerVisualLoaded(TrayItem* trayItem);
    /// A stocked item back on the parking node.
    void Park(TrayItem* trayItem) const;
    /// Every ghosted renderer (of the item, or all) back on its source materials.
    void RestoreGhostedRenderers(const TrayItem* trayItem);
    void GenerateTrayItems(TrayData& trayData);
    void PopulateTrayData(TrayData& trayData);
    void InitializeTetrisScrollDataItem(TrayItem* trayItem, TrayData& trayData);
    /// Cars by their vehicle definition (unlocked or always unlocked), other
    /// items by their reward definition (unlocked, or none: never a reward).
    static bool IsItemAvailable(const VehicleProgressionManager& progression, const TrayData& trayData,
                                const std::string& itemId);

    // Set in the scene.
    std::shared_ptr<TrayItemDataDataAsset> m_TrayItemDataDataAsset;  // the records of every tray item
    Engine::Ref<Engine::GameObject> m_TraySelector;                  // the frame at the list's centre
    Engine::Ref<Engine::BoxCollider> m_ScrollTouchCollider;          // the list's touch surface
    Engine::Ref<Engine::Transform> m_UnusedTrayItemContainer;        // where stocked items wait while not listed
    Engine::Ref<GridTrayItemManager> m_GridTrayItemManager;
    bool m_AllowUnloading = true;  // item pictures load with the load window (else at once, and stay)

    // Run time.
    std::vector<Engine::Ref<TrayItem>> m_TrayItems;                    // the items of the tray shown, in list order
    const Engine::GameObject* m_GridScrollDataItemResource = nullptr;  // the templates, loaded once at Init
    const Engine::GameObject* m_TrayItemResource = nullptr;
    const Engine::GameObject* m_ProxyGridObjectResource = nullptr;
    /// The shown tray's touch handler (the car tray has its own), made with each fill of the list.
    std::unique_ptr<TrayItemTouchHandler> m_CurrentTrayItemTouchHandler;
    GridTrayController* m_GridTrayController = nullptr;  // from Init to CleanUp
    TrayData* m_TrayData = nullptr;                      // the tray shown
    bool m_IsContainerCurrentlyHeld = false;             // a cell of the list is held by a touch
    bool m_IsTrayTouchLocked = false;                    // the list's touch surface is off (a tutorial, the painting)
    bool m_IsGridObjectDragged = false;                  // a piece dragged out of the tray is being placed on the grid
    bool m_IsTrayItemDragged = false;                    // an item of the tray is touched and may be dragged out
    bool m_PreloadTrayItems = false;                     // the builder asks for every tray's items to be made ahead
    bool m_AllTrayItemVisualsPreloaded = false;          // every stocked item's picture is set up
    bool m_MissingProgressionLogged = false;             // the tray's error without the car progression, said once
    /// The stock: every tray's items by tray type, made once when preloading and reused by each fill.
    std::map<eGridTrayType, std::vector<Engine::Ref<TrayItem>>> m_PreloadedTrayItemsMap;
    std::vector<Engine::Ref<TrayItem>> m_TrayItemsPreloadingVisuals;  // stocked items not set up yet
    std::vector<std::shared_ptr<TrayData>> m_PreloadedTrayDatas;      // the all-themes trays the stock was made from
    Tamsel::Event<> m_OnPreloadComplete;
    Tamsel::Utilities::Timer m_AutoScrollTimer;  // the wait without a touch before a loopable tray loops
    bool m_UseAutoScrolling = false;  // from the builder's configuration; off in puzzles and before the onboarding ends
    bool m_EnableAutoScrollOnScrollFinished = false;  // the wait was asked during a scroll: it starts at its end
    bool m_ToggleAutoScrollerOnSnap =
        false;  // the next snap (the tray reopening at its last item) holds auto-scroll off
    bool m_RestartAutoScrollerOnSnap = false;  // that snap stopped a loop: the wait starts again once snapped
    float m_AutoScrollTime = 0.0f;             // seconds of the wait, from the builder's configuration
    float m_AutoScrollSpeed = 0.0f;            // the loop's speed, from the builder's configuration
    // The ghost look: its copies keyed by the source material itself (two
    // materials that share a name get a copy each), and the renderers on them.
    std::unique_ptr<MaterialDuplicator> m_GhostMaterials;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_GhostRenderers;
    std::optional<Engine::Vector3> m_BeginClippingOrigin;  // the clipping points' local positions as the scene set them
    std::optional<Engine::Vector3> m_EndClippingOrigin;
};

class GridScrollDataItem : public UI::Scrollers::Draggable::DraggableScrollDataItem {
public:
    static constexpr std::string_view TRAY_ITEM_CONTAINER_NAME = "TrayItems";
    static constexpr float DEFAULT_ALIGNMENT_PADDING = -43.5f;
    static constexpr float CAR_ALIGNMENT_PADDING = -59.0f;
    static constexpr float MAX_COLLIDER_BOX_Y_SIZE = 200.0f;

    /// The cell size of a tile footprint before scaling; none for a footprint not in the table.
    static std::optional<Engine::Vector3> ColliderSizeForFootprint(Engine::Vector2 footprint);

    void Initialize(TrayItem* trayItem, TrayData* trayData, TrayItemTouchHandler* touchHandler,
                    GridScrollItemController* controller);
    void SetAlignmentPadding(const TrayData& trayData);
    void CleanUp();
    void OnDestroy() override;

    TrayItem* GetTrayItem() const { return m_TrayItem.get(); }
    TrayData* GetTrayData() const { return m_TrayData; }
    GridScrollItemController* GetGridScrollItemController() const { return m_GridScrollItemController.get(); }
    Engine::BoxCollider* CellCollider() const;

private:
    Engine::Ref<Engine::Transform> m_TrayItemContainer;      // the "TrayItems" node that holds the item
    TrayItemTouchHandler* m_TrayItemTouchHandler = nullptr;  // the list's handler, until the clean-up
    TrayData* m_TrayData = nullptr;                          // the tray the entry belongs to
    // The list may be destroyed first when the scene goes.
    Engine::Ref<GridScrollItemController> m_GridScrollItemController;
    Engine::Ref<TrayItem> m_TrayItem;  // the item the entry shows
};

}  // namespace Tamsel::Racing
