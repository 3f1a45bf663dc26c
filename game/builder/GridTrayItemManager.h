// The piece tray list's observer: it keeps the cell being held (and where
// its touch began) and, on the terrain tray, lifts and enlarges the cells
// near the list's centre, the nearer the higher, back to rest beyond
// RESIZE_START_DISTANCE.
#pragma once

#include <cmath>
#include <limits>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/scrolling/ItemManager.h"

namespace Tamsel::UI::Scrollers {
class ItemContainer;
}

namespace Tamsel::Racing {

class GridScrollItemController;
class GridTrayController;

class GridTrayItemManager : public UI::Scrollers::ItemManager {
public:
    static constexpr float RESIZE_START_DISTANCE = 150.0f;
    static constexpr float IPAD_TERRAIN_RESIZE_MAX_HEIGHT = 55.0f;
    static constexpr float IPAD_TERRAIN_RESIZE_MAX_SCALE = 1.25f;
    static constexpr float IPHONE_TERRAIN_RESIZE_MAX_HEIGHT = 45.0f;
    static constexpr float IPHONE_TERRAIN_RESIZE_MAX_SCALE = 1.15f;

    /// The lift (local y) and scale of a terrain cell `distance` from the
    /// list's centre: (0, 1) beyond RESIZE_START_DISTANCE.
    static std::pair<float, float> TerrainLiftAndScale(float distance, float maxLift, float maxScale);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// On the terrain tray, each cell lifted and scaled by its distance to
    /// the centre (with `reset`, every cell back to rest).
    void ResizeTerrainObjects(bool reset);
    void ResetTerrainObjectHeight() { ResizeTerrainObjects(true); }
    /// Every shown item back on its cell's origin, then the cells resized.
    void ForceUpdateTerrainObjectSize();

    UI::Scrollers::ItemContainer* CurrentlyHeldContainer() const { return m_CurrentlyHeldContainer.get(); }
    Engine::Vector3 TouchBeginPosition() const { return m_TouchBeginPosition; }
    float TerrainResizeMaxHeight() const { return m_TerrainResizeMaxHeight; }
    float TerrainResizeMaxScale() const { return m_TerrainResizeMaxScale; }
    void SetControllers(GridTrayController* trayController, GridScrollItemController* list);

    static void DescribeFields(Engine::FieldTable<GridTrayItemManager>& f);

protected:
    void OnItemTouchBegin(UI::Scrollers::ItemContainer* container) override;
    void OnItemTouchCancel(UI::Scrollers::ItemContainer* container) override;
    void OnItemTouchDrop(UI::Scrollers::ItemContainer* container) override;
    void OnItemTouchTap(UI::Scrollers::ItemContainer* container) override;
    void OnScrollTouchMove(UI::Scrollers::ScrollTouchController* scrollTouchCtrl) override;
    void OnScrollSelectItem(UI::Scrollers::ScrollDataItem* selected) override;
    void OnScrollFinished() override;
    void OnItemSnap(UI::Scrollers::ScrollDataItem* selected) override;
    void OnScrollStarted(UI::Scrollers::ScrollDataItem* selected) override;

private:
    void ForgetHeldContainer();

    GridTrayController* m_GridTrayController = nullptr;
    Engine::Ref<GridScrollItemController> m_GridScrollItemController;
    Engine::Ref<UI::Scrollers::ItemContainer> m_CurrentlyHeldContainer;
    Engine::Vector3 m_TouchBeginPosition;
    float m_DefaultTerrainContainerHeight = std::numeric_limits<float>::quiet_NaN();
    float m_TerrainResizeMaxHeight = IPAD_TERRAIN_RESIZE_MAX_HEIGHT;
    float m_TerrainResizeMaxScale = IPAD_TERRAIN_RESIZE_MAX_SCALE;
};

}  // namespace Tamsel::Racing
