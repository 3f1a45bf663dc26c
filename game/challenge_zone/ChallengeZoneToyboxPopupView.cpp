/*
 * Runs the toybox staging for as long as the popup is open and turns its hidden event into one
 * CLOSE action. The event only sets a flag, which Update polls each frame until the flow is idle
 * and this view is on top. The flag is needed because the event can arrive while the view is still
 * loading.
 */
#include "game/challenge_zone/ChallengeZoneToyboxPopupView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenge_zone/ChallengeZoneToyboxUIManager.h"

namespace Tamsel::Racing {

void ChallengeZoneToyboxPopupView::DescribeFields(Engine::FieldTable<ChallengeZoneToyboxPopupView>& f) {
    f.Field("m_UIManager", &ChallengeZoneToyboxPopupView::m_UIManager);
}

void ChallengeZoneToyboxPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    // Reset before Initialize, which may raise the hidden event within the call; a later reset
    // would wipe that request.
    m_CloseRequested = false;
    if (ChallengeZoneToyboxUIManager* ui = m_UIManager.get()) {
        // Subscribed first: with nothing to show the toybox is hidden at once.
        ui->OnToyboxHidden().Add({this, &ChallengeZoneToyboxPopupView::OnToyboxHidden});
        ui->Initialize();
    }
}

void ChallengeZoneToyboxPopupView::OnViewClosed() {
    if (ChallengeZoneToyboxUIManager* ui = m_UIManager.get()) {
        ui->OnToyboxHidden().Remove({this, &ChallengeZoneToyboxPopupView::OnToyboxHidden});
        ui->CleanUp();
    }
    Flow::View::OnViewClosed();
}

void ChallengeZoneToyboxPopupView::OnToyboxHidden() {
    if (ChallengeZoneToyboxUIManager* ui = m_UIManager.get())
        ui->OnToyboxHidden().Remove({this, &ChallengeZoneToyboxPopupView::OnToyboxHidden});
    m_CloseRequested = true;
}

void ChallengeZoneToyboxPopupView::Update() {
    if (!m_CloseRequested || Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager& flow = *Flow::FlowManager::Instance();
    if (flow.IsBusy() || flow.CurrentView() != this) return;
    // Cleared before the action so that one request triggers CLOSE only once.
    m_CloseRequested = false;
    flow.TriggerAction("CLOSE");
}

}  // namespace Tamsel::Racing
