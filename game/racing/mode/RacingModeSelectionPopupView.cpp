/*
 * Wires the popup's three buttons to one handler that asks the flow manager to close. The handler
 * is added when the view loads and removed when it closes, so both loops must list the same
 * buttons. It is not told which button fired.
 */
#include "game/racing/mode/RacingModeSelectionPopupView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"

namespace Tamsel::Racing {

void RacingModeSelectionPopupView::OnViewLoaded(const ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    for (const Engine::Ref<UI::UIButton>& button : {m_SinglePlayerButton, m_MultiPlayerButton, m_ReturnButton})
        if (UI::UIButton* b = button.get())
            b->ButtonFiredResponse.Add({this, &RacingModeSelectionPopupView::OnButtonFired});
}

void RacingModeSelectionPopupView::OnViewClosed() {
    // Remove is given the same pair of object and method as Add was, and runs before the base
    // class closes the view.
    for (const Engine::Ref<UI::UIButton>& button : {m_SinglePlayerButton, m_MultiPlayerButton, m_ReturnButton})
        if (UI::UIButton* b = button.get())
            b->ButtonFiredResponse.Remove({this, &RacingModeSelectionPopupView::OnButtonFired});
    View::OnViewClosed();
}

void RacingModeSelectionPopupView::OnButtonFired() {
    // Checked before Instance() is used, so a press without a flow manager does nothing.
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE);
}

void RacingModeSelectionPopupView::DescribeFields(Engine::FieldTable<RacingModeSelectionPopupView>& f) {
    f.Field("m_SinglePlayerButton", &RacingModeSelectionPopupView::m_SinglePlayerButton);
    f.Field("m_MultiPlayerButton", &RacingModeSelectionPopupView::m_MultiPlayerButton);
    f.Field("m_ReturnButton", &RacingModeSelectionPopupView::m_ReturnButton);
}

}  // namespace Tamsel::Racing
