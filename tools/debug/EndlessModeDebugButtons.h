// The endless runner's debug panel: once the player's car is there, a
// show/hide button and, while shown, the piece the car drives on (its
// name, pattern difficulty and pattern), god mode and no collections.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"

namespace Tamsel::Racing {

class GridObject;
class VehicleComponent;
class VehicleManager;

class EndlessModeDebugButtons : public DebugButtonGrid {
public:
    /// The current-track text for the piece the car drives on (null: "---" for each part).
    static std::string CurrentTrackText(const GridObject* piece);

    bool IsDebugPanelShown() const { return m_ShowDebugPanel; }
    bool GodMode() const { return m_GodMode; }
    bool NoCollections() const { return m_NoCollections; }

    static void DescribeFields(Engine::FieldTable<EndlessModeDebugButtons>& fields);

protected:
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;

private:
    VehicleComponent* PlayerVehicle();

    bool m_ShowDebugPanel = false;
    bool m_GodMode = false;
    bool m_NoCollections = false;
    bool m_AllComponentsInitialized = false;
    VehicleManager* m_VehicleManagerSetOnly = nullptr;  // found once through the racing services
};

}  // namespace Tamsel::Racing
