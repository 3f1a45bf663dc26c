/*
 * Runs one stay in the zone by passing each flow callback on to the context, the button manager
 * and the services. Loading fixes the start time and the entry point, and closing reads both back
 * for the analytics, so loading has to come before closing. In between, the context gets its
 * parameters once the view is loaded and is started when the view opens. Each override calls its
 * base version first, and a missing context or button manager is skipped.
 */
#include "game/challenge_zone/ChallengeZoneView.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenge_zone/ChallengeZoneContext.h"
#include "game/challenge_zone/ChallengeZoneUIManager.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/SeasonalService.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, ChallengeZoneView::TOYBOX_POPUP_ACTION);
RALLUX_CONTENT_NAMES(FlowView, ChallengeZoneView::CHALLENGE_CLEARED_VIEW);

void ChallengeZoneView::DescribeFields(Engine::FieldTable<ChallengeZoneView>& fields) {
    fields.Field("m_Context", &ChallengeZoneView::m_Context);
    fields.Field("m_UIManager", &ChallengeZoneView::m_UIManager);
}

void ChallengeZoneView::OnViewLoading(const ParameterDictionary& parameters) {
    Flow::View::OnViewLoading(parameters);
    m_LoadingStartTime = Engine::Time::time();
    m_EntryPoint = "main_menu";
    auto* saves = Saving::SaveManager::Instance();
    // Read before the onboarding check but emptied only in the branch that uses it, so a marker
    // found during the onboarding stays saved for a later visit.
    const std::string lastType = saves->Load(LAST_CHALLENGE_TYPE_KEY, std::string_view());
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // Without a progress service the onboarding counts as completed, and the saved marker decides.
    if (ftux != nullptr && !ftux->IsFtuxCompleted()) {
        m_EntryPoint = "ftux";
    } else if (!lastType.empty()) {
        m_EntryPoint = lastType;
        // Emptied once used, so the next visit without a new marker falls back to "main_menu".
        saves->Save(LAST_CHALLENGE_TYPE_KEY, std::string_view(), true);
    }
    SeasonalService::PlaySeasonalMainMenuMusic();
}

void ChallengeZoneView::OnViewLoaded(const ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    if (ChallengeZoneContext* context = m_Context.get()) {
        context->Initialize(parameters);
        context->InitializeWithFlowParameter(parameters);
    }
}

void ChallengeZoneView::OnViewOpened() {
    Flow::View::OnViewOpened();
    if (ChallengeZoneContext* context = m_Context.get()) context->StartContext();
    // Comes after StartContext(), so the popup is triggered over a zone whose context has been
    // started.
    OpenToyboxWhenDue();
}

bool ChallengeZoneView::OpenToyboxWhenDue() {
    // The day's gift waits for a cleared challenge: the zone opened by the
    // payoff of one, with the toybox's count of the day's challenges met.
    if (Flow::FlowManager::IsInstanceNull()) return false;
    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    // A zone entered from another view opens no popup here, even when a gift is due.
    if (flow->LastActiveViewKey() != CHALLENGE_CLEARED_VIEW) return false;
    const auto* toybox = RacingServices::Get<ToyboxManager>();
    if (toybox == nullptr || !toybox->ShouldAwardToybox()) return false;
    if (flow->TriggerAction(TOYBOX_POPUP_ACTION)) return true;
    Engine::Debug::LogWarning("[ChallengeZone] The toybox is due but its popup did not open");
    return false;
}

void ChallengeZoneView::GainFocus(const ParameterDictionary& parameters) {
    Flow::View::GainFocus(parameters);
    if (ChallengeZoneUIManager* ui = m_UIManager.get()) ui->Show();
    SeasonalService::PlaySeasonalMainMenuMusic();
}

void ChallengeZoneView::LoseFocus(const ParameterDictionary& parameters) {
    Flow::View::LoseFocus(parameters);
    if (ChallengeZoneUIManager* ui = m_UIManager.get()) ui->Hide(false);
}

void ChallengeZoneView::CloseView(const ParameterDictionary& parameters) {
    Flow::View::CloseView(parameters);
    if (ChallengeZoneContext* context = m_Context.get()) context->Cleanup();
    if (ChallengeZoneUIManager* ui = m_UIManager.get()) ui->CleanUp();
    // Whole seconds, cut and not rounded: a stay of 75.9 s is reported as "75".
    const auto seconds = static_cast<long long>(std::trunc(Engine::Time::time() - m_LoadingStartTime));
    Telemetry::CloseChallengeScreen({.duration = std::to_string(seconds),
                                     .entry_point = m_EntryPoint,
                                     .exit_point = m_ExitPoint,
                                     .nb_locked_challenges = "0"});
}

}  // namespace Tamsel::Racing
