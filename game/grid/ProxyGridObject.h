// The stand-in a piece dragged out of the tray is while its real asset
// loads: a light grid object that follows the finger at once, keeps a
// release of the finger queued, and, once the grid loader has the asset,
// makes the real object where it stands, hands it the drag and destroys
// itself. When the asset cannot load it destroys itself too and lets the
// queued release go, so nothing is left stuck to the finger. It is never
// saved in a track file and never stands on tiles.
#pragma once

#include <functional>
#include <string>

#include "framework/content/assets/IAssetHandle.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

class ProxyGridObject : public GridObject {
public:
    using LoadedCallback = std::function<void(GridObject* realObject)>;
    static constexpr float DRAG_HEIGHT = 3.0f;

    /// Stores the item id, the tray's rotation and the skin of the touched
    /// tray item (a car's; empty for others); moves free-form for
    /// decorations and cars (`freeFormTray`), snapping otherwise; lifts to
    /// the drag height and turns by the tray rotation. `handsOverDrag`: the
    /// finger keeps dragging the real object (a tray slot started it), else
    /// the real object is dropped where the placeholder stands.
    void Setup(std::string itemIdToLoad, bool freeFormTray, float trayRotation, std::string vehicleSkinId = {},
               bool handsOverDrag = true);
    /// Queues touch ends and asks the grid loader for the asset.
    void LoadGridObject(LoadedCallback callback);
    /// The asset arrived (or, with a null handle, never will).
    void OnGridObjectLoaded(const Assets::AssetHandlePtr& handle);
    /// Restores the template's placement style and destroys the placeholder by force.
    void SelfDestruct();

    ePlacementStyle GetPlacementStyle() const {
        return m_FreeFormTray ? ePlacementStyle::FREE_FORM : ePlacementStyle::SNAP_TO_GRID;
    }
    const std::string& ItemIdToLoad() const { return m_ItemIdToLoad; }
    const std::string& VehicleSkinID() const { return m_VehicleSkinID; }
    GridObject* GridObjectToLoad() const { return m_GridObjectToLoad.get(); }

    void OnSelected() override {}
    void OnDeselected() override {}
    void CleanUp() override;
    bool IsProxy() const final { return true; }

private:
    std::string m_ItemIdToLoad;
    std::string m_VehicleSkinID;  // the touched tray item's skin, kept with the drag
    Engine::Ref<GridObject> m_GridObjectToLoad;
    float m_GridObjectRotation = 0.0f;
    ePlacementStyle m_OriginalPlacementStyle = ePlacementStyle::SNAP_TO_GRID;
    bool m_FreeFormTray = false;
    bool m_HandsOverDrag = true;
    bool m_SelfDestructed = false;
    LoadedCallback m_OnGridObjectLoaded;
};

}  // namespace Tamsel::Racing
