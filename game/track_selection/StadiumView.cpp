/*
 * Translates the flow's view callbacks into calls on the StadiumContext: loading hands over the
 * parameters and initialises it, opening starts it, focus shows or hides its UI, and closing
 * cleans it up. A view without a context skips those calls. Loading also sets up the visit's
 * telemetry and tells the telemetry service from which screen the player came.
 */
#include "game/track_selection/StadiumView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/VOController.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/StageDataManager.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumUIManager.h"

namespace Tamsel::Racing {

void StadiumView::SetupTelemetry() {
    // The tracks are counted when the telemetry object calls the function, not when it is created.
    // The two counts are independent: a shared track with content adds one to each, an empty
    // shared one only to the shared count.
    m_StadiumTelemetry = std::make_unique<Events::StadiumTelemetry>(this, [] {
        Events::StadiumTelemetry::SavedTracks tracks;
        if (const auto* saved = RacingServices::Get<Grids::StageDataManager>())
            for (const auto& stage : saved->UserCreatedStages()) {
                if (stage == nullptr) continue;
                if (!stage->IsEmpty) tracks.MyTracksAvailable += 1;
                if (stage->IsWorldwideMap) tracks.TracksSharedAvailable += 1;
            }
        return tracks;
    });
}

void StadiumView::OnViewLoading(const Flow::ParameterDictionary& parameters) {
    // A virtual call, so a derived stadium can put its own telemetry in place.
    SetupTelemetry();
    View::OnViewLoading(parameters);
    if (const auto* theme = Flow::FindParameter<ThemeTray::eTrayTheme>(parameters, THEME_TO_OPEN_PARAMETER))
        m_InitialTheme = *theme;
    // Must precede the context's initialisation, since states such as StadiumUploadMapState set
    // these flags later in the same visit.
    VOController::PerStadiumSessionFlags::ResetFlags();
    if (StadiumContext* context = m_StadiumContext.get()) {
        // Every state hears the parameters before the machine initialises.
        context->InitializeWithFlowParameter(parameters);
        context->Initialize(parameters);
    }
    if (Flow::FlowManager::IsInstanceNull()) return;
    // Arriving from a view other than the two named below leaves the builder's entry point as it
    // was.
    const std::string& from = Flow::FlowManager::Instance()->LastActiveViewKey();
    if (auto* telemetry = RacingServices::Get<RacingTelemetryService>()) {
        if (from == MAIN_MENU_VIEW)
            telemetry->SetBuilderEntryPoint(RacingTelemetryService::BuilderEntryPoint::MAIN_MENU);
        else if (from == CHALLENGE_SELECTION_VIEW)
            telemetry->SetBuilderEntryPoint(RacingTelemetryService::BuilderEntryPoint::CHALLENGE_SELECTION);
    }
}

void StadiumView::OnViewOpened() {
    View::OnViewOpened();
    if (StadiumContext* context = m_StadiumContext.get()) context->StartContext();
}

void StadiumView::GainFocus(const Flow::ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    StadiumContext* context = m_StadiumContext.get();
    if (context == nullptr) return;
    if (StadiumUIManager* ui = context->GetStadiumUIManager()) ui->Show();
    context->ResetScroller();
}

void StadiumView::LoseFocus(const Flow::ParameterDictionary& parameters) {
    View::LoseFocus(parameters);
    if (StadiumContext* context = m_StadiumContext.get())
        if (StadiumUIManager* ui = context->GetStadiumUIManager()) ui->Hide(false);
}

void StadiumView::OnViewClosed() {
    View::OnViewClosed();
    if (StadiumContext* context = m_StadiumContext.get()) context->Cleanup();
}

void StadiumView::DescribeFields(Engine::FieldTable<StadiumView>& f) {
    f.Field("m_StadiumContext", &StadiumView::m_StadiumContext);
    f.Field("m_BuilderModeLoadingScreen", &StadiumView::m_BuilderModeLoadingScreen);
}

}  // namespace Tamsel::Racing
