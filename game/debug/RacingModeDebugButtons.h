// The race scene's debug button grid: a tuning panel with three tabs of
// sliders that change the human player's run-time race parameters while the
// race runs, a reset of the chosen tab from the car's race-parameter asset,
// and the switches of the race input's debug visuals and screen input range.
// Everything is drawn by the device drawing operation; the panel's settings
// last for the scene.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/framework/vehicles/VehicleRaceParameterRanges.h"
#include "game/framework/vehicles/VehicleRaceParameters.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleManager;
class VehicleStatsHandler;

class RacingModeDebugButtons : public DebugButtonGrid {
public:
    static constexpr float VEHICLE_SCALE_MIN = 0.1f;
    static constexpr float VEHICLE_SCALE_MAX = 5.0f;
    enum class eTabType { NONE = 0, RACE = 1, STEER_DRIFT = 3, BOOST = 4 };

    /// The finger steering's full-range screen ratio, written every frame by
    /// the scheme that runs and cleared by its clean-up; the panel waits for it.
    static inline std::optional<float> s_DefaultScreenInputRange;

    void OnDestroy() override;
    /// The grid's style with stretch-height on.
    const Engine::GUIStyle& GetButtonStyle() override;

    /// The scene's vehicle manager, looked up in the racing services each time
    /// (a plain service: nothing dangles once the scene cleans it up).
    VehicleManager* GetVehicleManager() const;
    VehicleComponent* PlayerVehicle();
    VehicleStatsHandler* PlayerVehicleStatsHandler();
    VehicleRaceParameters* RuntimeVehicleRaceParameters();

    /// Copies the tab's fields from the car's race-parameter asset (nothing
    /// without one); RACE also turns the input visuals off and takes the
    /// default screen input range.
    void ResetParameters(eTabType tab);
    /// RACE, STEER_DRIFT, then BOOST.
    void ResetAllParameters();
    void PopulateAllRangeAttributes();
    std::optional<VehicleRaceParameterRange> GetRangeAttribute(std::string_view fieldName) const;
    /// Copies the input switches into the race input data's debug statics.
    void ApplyAllParameters() { ApplyRaceSettingParameters(); }
    void ApplyRaceSettingParameters();
    /// The sliders write the run-time parameters themselves.
    void ApplySteerDriftSettingParameters() {}
    void ApplyBoostSettingParameters() {}

    // --- The panel's state (read by tests and the tools).
    bool IsDebugPanelShown() const { return m_ShowDebugPanel; }
    eTabType CurrentTabType() const { return m_CurrentTabType; }
    bool AllComponentsInitialized() const { return m_AllComponentsInitialized; }
    bool ShowDebugInputVisuals() const { return m_ShowDebugInputVisuals; }
    float ScreenInputRange() const { return m_ScreenInputRange; }

    static void DescribeFields(Engine::FieldTable<RacingModeDebugButtons>& f);

protected:
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;

private:
    /// Passes once the player's stats and the default input range exist;
    /// before that the run-time parameters are reset from the asset each frame.
    bool AllNeededComponentsInitialzed();
    void DrawShowHideButton(const Engine::GUIStyle& style);
    void DrawResetButton(const Engine::GUIStyle& style);
    void DrawTabButtons(const Engine::GUIStyle& style);
    void DrawRaceTab(const Engine::GUIStyle& style);
    void DrawSteerDriftTab(const Engine::GUIStyle& style);
    void DrawBoostTab(const Engine::GUIStyle& style);
    /// Label, three-cell slider over the field's range and the value's text.
    void DrawSlider(float& value, int row, std::string_view fieldName, std::string_view displayName,
                    const Engine::GUIStyle& style, std::optional<float> lowerBound = std::nullopt);

    bool m_ShowDebugPanel = false;
    eTabType m_CurrentTabType = eTabType::NONE;
    bool m_AllComponentsInitialized = false;
    std::map<std::string, std::optional<VehicleRaceParameterRange>, std::less<>> m_AllRangeAttributes;
    bool m_ShowDebugInputVisuals = false;
    float m_ScreenInputRange = 0.0f;
    std::optional<Engine::GUIStyle> m_StretchStyle;
};

}  // namespace Tamsel::Racing
