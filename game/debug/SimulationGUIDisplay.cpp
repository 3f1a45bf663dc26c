/*
 * Shows live simulation figures of the human player's car during a race. Two behaviours on one
 * node share the work: Update decides each frame whether the box shows and switches the drawer on
 * or off, and the drawer's GUI pass calls back into DrawBox. That looks up the car, rebuilds the
 * text and draws it. Awake has to run first, as it creates the drawer that Update switches.
 */
#include "game/debug/SimulationGUIDisplay.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "framework/core/logging/BuildInfo.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/vehicles/TrackBasedVehicleSimulationHandler.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void SimulationGUIDisplayBox::OnGUI() {
    if (SimulationGUIDisplay* display = m_Display.get()) display->DrawBox();
}

void SimulationGUIDisplay::Awake() {
    m_Rect = {SCREEN_MARGIN.x, SCREEN_MARGIN.y, LABEL_SIZE.x, LABEL_SIZE.y};
    SimulationGUIDisplayBox* box = gameObject()->AddComponent<SimulationGUIDisplayBox>();
    box->m_Display = this;
    // Off until the first Update has decided, so no GUI pass runs before then.
    box->setEnabled(false);
    m_Box = box;
}

void SimulationGUIDisplay::Update() {
    m_ShouldShowDebug = false;
    if (Debugging::BuildInfo::IsDevelopmentBuild() && m_ShowInDevelopmentBuilds)
        m_ShouldShowDebug = DebugButtonGrid::DisplayDebugButtons();
    if (SimulationGUIDisplayBox* box = m_Box.get()) box->setEnabled(m_ShouldShowDebug && IsSceneInRacingMode());
}

bool SimulationGUIDisplay::IsSceneInRacingMode() {
    if (RacingServices::Get<IModeStage>() == nullptr) return false;
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    // A context without race queries belongs to a scene that is not a race, so having a context is
    // not enough.
    return context != nullptr && context->RaceModeQueries() != nullptr;
}

// Searches the scene on every call and keeps no pointer, so a car destroyed or replaced between
// passes is not left dangling.
VehicleComponent* SimulationGUIDisplay::FindPlayerVehicle() {
    for (VehicleComponent* vehicle : Engine::FindObjectsOfType<VehicleComponent>())
        if (vehicle->HasPlayerData() && vehicle->IsHuman()) return vehicle;
    return nullptr;
}

std::string SimulationGUIDisplay::BuildLabelText(const VehicleComponent& vehicle) {
    const VehicleSimulationController& controller = vehicle.GetVehicleSimulationController();
    const VehicleSimulationData& data = controller.GetVehicleSimulationData();
    const bool onTrack = controller.CurrentSimulationMode() == eSimulationMode::TRACK_BASED;
    const Engine::Vector3& velocity = data.m_CurrentVelocityVector;
    // On the track one number is shown to one decimal, such as 12.3; in any other mode the three
    // vector components are shown to two, such as (1.50, 0.00, -2.25).
    const std::string velocityText = onTrack ? Format("{0:F1}", data.m_CurrentVelocity)
                                             : Format("({0:F2}, {1:F2}, {2:F2})", velocity.x, velocity.y, velocity.z);
    std::string text = Format(BASE_LABEL_FORMAT, onTrack ? "True" : "False", velocityText,
                              Format("{0:F1}", data.m_EngineAcceleration));
    const TrackBasedVehicleSimulationHandler* trackBased = controller.TrackBasedSimulationHandler();
    // The slope terms count only while the track-based handler is the one in control, so both the
    // mode and the handler's identity are checked. The cast brings the pointer to the base type
    // for that comparison.
    if (onTrack && trackBased != nullptr &&
        static_cast<const BaseVehicleSimulationHandler*>(trackBased) == controller.CurrentVehicleSimulationHandler()) {
        text.append(Format(ON_TRACK_LABEL_FORMAT, Format("{0:F1}", trackBased->TrackSlopeAcceleration()),
                           Format("{0:F1}", trackBased->SlopeAccelerationAngleBasedMultiplier()),
                           Format("{0:F1}", trackBased->SlopeAccelerationNormalBasedMultiplier())));
    }
    return text;
}

void SimulationGUIDisplay::DrawBox() {
    // Tested again because SetIsDisplayed can clear the flag after Update has enabled the drawer.
    if (!m_ShouldShowDebug || !IsSceneInRacingMode()) return;
    // Without a player car the last text stays, so the box is drawn with the earlier figures, or
    // empty if none were built yet.
    if (const VehicleComponent* vehicle = FindPlayerVehicle()) m_LabelText = BuildLabelText(*vehicle);
    if (!m_LabelStyle) {
        // The changes below go to this display's own copy, built once, and leave the skin's box
        // style as it was.
        m_LabelStyle = Engine::GUI::skin().box;
        m_LabelStyle->fontSize = FONT_SIZE;
        m_LabelStyle->fontStyle = Engine::FontStyle::Bold;
        m_LabelStyle->normal.textColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        m_LabelStyle->alignment = Engine::TextAnchor::UpperLeft;
    }
    Engine::GUI::Box(m_Rect, m_LabelText, *m_LabelStyle);
}

void SimulationGUIDisplay::DescribeFields(Engine::FieldTable<SimulationGUIDisplay>& f) {
    f.Field("m_ShowInDevelopmentBuilds", &SimulationGUIDisplay::m_ShowInDevelopmentBuilds);
}

}  // namespace Tamsel::Racing
