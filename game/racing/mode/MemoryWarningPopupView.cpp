/*
 * Ties one confirm button to quitting or closing; the choice is read at load and kept as a flag
 * until the press.
 */
#include "game/racing/mode/MemoryWarningPopupView.h"

#include <any>
#include <string>

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Racing {

void MemoryWarningPopupView::DescribeFields(Engine::FieldTable<MemoryWarningPopupView>& fields) {
    fields.Field("m_ConfirmButton", &MemoryWarningPopupView::m_ConfirmButton);
}

void MemoryWarningPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // A missing key gives null and leaves the flag as it was, false by default, so the popup just
    // closes.
    if (const bool* quit = Flow::FindParameter<bool>(parameters, QUIT_APPLICATION_ON_CONFIRM_KEY))
        m_QuitApplicationOnpopupClosed = *quit;
    if (UI::UIButton* button = m_ConfirmButton.get())
        button->ButtonFiredResponse.Add({this, &MemoryWarningPopupView::OnConfirm});
}

void MemoryWarningPopupView::OnConfirm() {
    if (m_QuitApplicationOnpopupClosed) {
        Engine::Application::Quit();
        // Quitting must not also trigger the close action.
        return;
    }
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

void MemoryWarningPopupView::OnDestroy() {
    // Takes back the handler added in OnViewLoaded, so a button that outlives the view cannot call
    // into it.
    if (UI::UIButton* button = m_ConfirmButton.get())
        button->ButtonFiredResponse.Remove({this, &MemoryWarningPopupView::OnConfirm});
    View::OnDestroy();
}

}  // namespace Tamsel::Racing
