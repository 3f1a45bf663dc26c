// The piece tray's recycling list: it makes the tray items of one TrayData
// (those available to the player, in the reverse of the tray's id order),
// one list entry per item sized by the item's tile footprint, the drag-out
// cells, centres a short terrain list between its clipping points and sets
// the list up from the tray's flags (padding, looping, snapping, the
// selector at the centre). GridScrollDataItem is one entry: it holds its
// item under a "TrayItems" node and the collider the list spaces by.
#pragma once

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
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "game/builder/GridTray.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class GridTrayController;
class TrayData;
class TrayItem;
class TrayItemDataDataAsset;
class TrayItemTouchHandler;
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

    GridScrollItemController();
    ~GridScrollItemController() override;

    /// Trays 1 to 3 count their pieces against the pieces' instance limits.
    static bool TrayHasInstanceLimits(eGridTrayType trayType);

    /// Keeps the controller and loads the templates that are not set.
    void Init(GridTrayController* gridTrayController);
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

    TrayItem* GetTrayItem(std::string_view itemId) const;
    const std::vector<Engine::Ref<TrayItem>>& TrayItems() const { return m_TrayItems; }
    TrayItemTouchHandler* CurrentTrayItemTouchHandler() const { return m_CurrentTrayItemTouchHandler.get(); }
    const Engine::GameObject* ProxyGridObjectResource() const { return m_ProxyGridObjectResource; }
    GridTrayController* GetGridTrayController() const { return m_GridTrayController; }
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
    bool IsTrayReady() const { return true; }
    bool HasPreloadedTrayItems() const { return false; }
    bool AllowUnloading() const { return m_AllowUnloading; }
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
    void OnGridObjectCountChanged(GridObject* gridObject, bool hasReachedMaxInstances);
    void GenerateTrayItems(TrayData& trayData);
    void PopulateTrayData(TrayData& trayData);
    void InitializeTetrisScrollDataItem(TrayItem* trayItem, TrayData& trayData);
    bool IsItemAvailable(const TrayData& trayData, const std::string& itemId) const;

    std::shared_ptr<TrayItemDataDataAsset> m_TrayItemDataDataAsset;
    Engine::Ref<Engine::GameObject> m_TraySelector;
    Engine::Ref<Engine::Transform> m_UnusedTrayItemContainer;
    bool m_AllowUnloading = true;
    std::vector<Engine::Ref<TrayItem>> m_TrayItems;
    const Engine::GameObject* m_GridScrollDataItemResource = nullptr;
    const Engine::GameObject* m_TrayItemResource = nullptr;
    const Engine::GameObject* m_ProxyGridObjectResource = nullptr;
    std::unique_ptr<TrayItemTouchHandler> m_CurrentTrayItemTouchHandler;
    GridTrayController* m_GridTrayController = nullptr;
    TrayData* m_TrayData = nullptr;  // the tray shown
    bool m_IsContainerCurrentlyHeld = false;
    bool m_IsTrayTouchLocked = false;
    bool m_IsGridObjectDragged = false;
    bool m_IsTrayItemDragged = false;
    // Seam: preloading every tray's items into stocks (and the preload-complete event); the tray scroll list's preloading brings it.
    bool m_PreloadTrayItems = false;
    // Seam: the auto-scroll timer, the ghost look of items at their instance limit and the terrain items' lift near the centre; the tray scroll list's listeners bring them.
    bool m_UseAutoScrolling = false;
    float m_AutoScrollTime = 0.0f;
    float m_AutoScrollSpeed = 0.0f;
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
    GridScrollItemController* GetGridScrollItemController() const { return m_GridScrollItemController; }
    Engine::BoxCollider* CellCollider() const;

private:
    Engine::Ref<Engine::Transform> m_TrayItemContainer;
    TrayItemTouchHandler* m_TrayItemTouchHandler = nullptr;
    TrayData* m_TrayData = nullptr;
    GridScrollItemController* m_GridScrollItemController = nullptr;
    Engine::Ref<TrayItem> m_TrayItem;
};

}  // namespace Tamsel::Racing
