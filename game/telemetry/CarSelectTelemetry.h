// The car-selection screen's report: "CloseCarSelect" for one player,
// "CloseVSModeCarSelect" for two, with the cars tapped, the car chosen,
// where the screen was entered from and how it was left (the exit reason
// the screen records in the telemetry service). A screen left back to the
// challenge selection reports nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/content/EnumNames.h"
#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

#define RACING_CAR_SELECT_EXIT_REASON(X) X(RETURN, 0) X(RACE, 1) X(ENDLESS_RUNNER, 2) X(MONSTER_TRUCK, 3)

class CarSelectTelemetry final : public SceneTelemetry {
public:
    /// How car selection was left; reported by name in lower case.
    ENGINE_NESTED_ENUM(CarSelectExitReason, int, RACING_CAR_SELECT_EXIT_REASON)

    /// What the report reads of the car-selection screen when it closes.
    struct CarSelection {
        bool IsMultiplayer = false;
        /// Cars tapped in the first and the second selection.
        int FirstTapped = 0;
        int SecondTapped = 0;
        /// The first selection's selected car (its vehicle id's name); empty when none is selected.
        std::string SelectedCar;
        /// The first selection's initially shown car id.
        std::string DefaultCar;
    };
    using CarSelectionReader = std::function<CarSelection()>;

    /// `readSelection` answers for the car-selection view; an empty one
    /// stands for a view of another kind. Notes the flow's last active view.
    CarSelectTelemetry(Flow::View* view, CarSelectionReader readSelection);

    /// Also forgets the car selection.
    void Clean() override;

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    CarSelectionReader m_View;
    std::string m_EntryViewKey;
};

}  // namespace Tamsel::Racing::Events
