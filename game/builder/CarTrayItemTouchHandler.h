// The car tray's touch handler: a tap on a car (or pulling it out of the
// tray) drives it to the start piece, or takes it off the grid when it is
// there already; at most six cars stand on the grid, a seventh taking the
// place of the oldest. The tray's selection follows the cars that come and go.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/content/assets/IAssetHandle.h"
#include "game/builder/TrayItemTouchHandler.h"

namespace Tamsel::Racing {

class VehicleUnregisteredGameEvent;

class CarTrayItemTouchHandler : public TrayItemTouchHandler {
public:
    /// More selected cars than this and the oldest leaves.
    static constexpr int MAX_SELECTED_CARS_BEFORE_OVERRIDE = 5;

    CarTrayItemTouchHandler();
    ~CarTrayItemTouchHandler() override;

    bool HasCustomDraggedOutBehaviour() const override { return true; }
    void AddTrayItem(TrayItem* trayItem) override;
    void RemoveTrayItem(TrayItem* trayItem) override;
    void OnTapped(TrayItem* trayItem) override;
    void OnTrayItemSpawned(TrayItem* trayItem) override;
    void CustomTrayItemDraggedOutBehaviour(TrayItem* trayItem) override { OnTapped(trayItem); }
    void OnTrayPopulated() override;
    void CleanUp() override;

    void OverridePreviousSelected(TrayItem* trayItem, bool deletePreviousSelected);
    void SetSelected(TrayItem* trayItem, bool playVO);
    void SetDeselected(TrayItem* trayItem, bool destroyVehicle);
    bool IsSelected(const TrayItem* trayItem) const;
    /// The cars on the grid, oldest first.
    std::vector<TrayItem*> SelectedTrayItems() const;

private:
    void OnTrayVisualElementsLoaded(TrayItem* trayItem);
    void OnVehicleUnregistered(VehicleUnregisteredGameEvent& gameEvent);
    static bool HasVehicle(const TrayItem* trayItem);
    static void SpawnAtStart(const Assets::AssetHandlePtr& handle);
    /// The car's name voice-over, with the builder's idle timer delayed; nothing for a car without one.
    static void PlayCarNameVoiceOver(std::string_view carId);

    std::vector<Engine::Ref<TrayItem>> m_TrayItems;
    std::vector<Engine::Ref<TrayItem>> m_SelectedTrayItems;
    bool m_Subscribed = false;
};

}  // namespace Tamsel::Racing
