/*
 * Drives the showroom while the statistics are open, adding the stats buttons and the close-up
 * camera to what the base state does. The overrides that extend the base run it first. Leaving by
 * the back button goes through the UI manager, which hides the panel and asks the context for the
 * previous state.
 */
#include "game/showroom/CarShowroomStatsState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomStatsButton.h"
#include "game/showroom/CarShowroomUIManager.h"

namespace Tamsel::Racing {

void CarShowroomStatsState::Initialize(MachineContext* context) {
    CarShowroomState::Initialize(context);
    // Seam: each statistic's text for the car (the buttons show none); the car statistics, which no subsystem brings yet.
    for (const auto& button : m_StatsButtons)
        if (CarShowroomStatsButton* stats = button.get()) stats->Initialize("");
}

void CarShowroomStatsState::ShowStateUI() {
    CarShowroomUIManager* ui = UIManager();
    if (ui == nullptr) return;
    if (EliteUIPanel* nameplate = ui->m_NameplatePanel.get()) nameplate->Show(false, true);
    if (EliteUIPanel* edges = ui->m_EdgesPanel.get()) edges->Hide(false, true);
}

void CarShowroomStatsState::StartState() {
    CarShowroomState::StartState();
    // Without a UI manager the controller still gets the call, with a null anchor; without a
    // controller only the camera move is skipped.
    if (CarShowroomCarRotationController* controller = RotationController()) {
        const CarShowroomUIManager* ui = UIManager();
        controller->SetupStatsStateCameraController(this, ui != nullptr ? ui->m_VehicleAnchor.get() : nullptr);
    }
    RegisterBackResponse();
}

void CarShowroomStatsState::OnBackButtonFired() {
    CarShowroomState::OnBackButtonFired();
    // With the panel SHOWN or SHOWING the toggle hides it and sets PreviousStateID. A HIDDEN panel
    // would be shown instead, so this relies on the panel being out.
    if (CarShowroomUIManager* ui = UIManager()) ui->TriggerStatsPanel();
}

void CarShowroomStatsState::CleanUp() {
    CarShowroomState::CleanUp();
    for (const auto& button : m_StatsButtons)
        if (CarShowroomStatsButton* stats = button.get()) stats->CleanUp();
}

void CarShowroomStatsState::DescribeFields(Engine::FieldTable<CarShowroomStatsState>& f) {
    f.Field("m_StatsButtons", &CarShowroomStatsState::m_StatsButtons);
}

}  // namespace Tamsel::Racing
