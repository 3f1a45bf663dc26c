/*
 * Wires the track-name popup's save button while the view is loaded and answers both popups
 * through PopupAnswer::Close, which takes a parameter key and the chosen value.
 */
#include "game/builder/BuilderPopupViews.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/builder/PopupAnswer.h"

namespace Tamsel::Racing {

void BuilderModeMapNamePopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // An empty name takes the localized TRACK_UNTITLED text, while a name already held is kept and
    // saved as it is.
    if (m_CurrentName.empty())
        m_CurrentName = UI::Components::Text::LocalizedTextUtility::GetLocalizedText("TRACK_UNTITLED", "");
    if (UI::UIButton* save = m_SaveMapButton.get())
        save->ButtonFiredResponse.Add({this, &BuilderModeMapNamePopupView::OnSaveButtonFired});
}

void BuilderModeMapNamePopupView::OnViewClosed() {
    View::OnViewClosed();
    // Must name the same object and method as the Add in OnViewLoaded to take that handler off
    // again.
    if (UI::UIButton* save = m_SaveMapButton.get())
        save->ButtonFiredResponse.Remove({this, &BuilderModeMapNamePopupView::OnSaveButtonFired});
}

void BuilderModeMapNamePopupView::OnSaveButtonFired() { PopupAnswer::Close(MAP_NAME_PARAMETER, m_CurrentName); }

void BuilderModeMapNamePopupView::DescribeFields(Engine::FieldTable<BuilderModeMapNamePopupView>& f) {
    f.Field("m_SaveMapButton", &BuilderModeMapNamePopupView::m_SaveMapButton);
}

void RaceModeSelectionUIHandler::ProcessSinglePlayerButtonFired() {
    m_IsShowing = false;
    // The enum travels as an int, so SINGLE_PLAYER is passed as 1.
    PopupAnswer::Close(RACING_SELECTION_EXIT_CHOICE_KEY, static_cast<int>(eExitChoice::SINGLE_PLAYER));
}

void BuilderModeRacingSelectionPopupView::DescribeFields(Engine::FieldTable<BuilderModeRacingSelectionPopupView>& f) {
    f.Field("m_UIHandler", &BuilderModeRacingSelectionPopupView::m_UIHandler);
}

}  // namespace Tamsel::Racing
