#include "game/builder/BuilderPopupViews.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/builder/PopupAnswer.h"

namespace Tamsel::Racing {

void BuilderModeMapNamePopupView::OnSaveButtonFired() { PopupAnswer::Close(MAP_NAME_PARAMETER, m_CurrentName); }

void RaceModeSelectionUIHandler::ProcessSinglePlayerButtonFired() {
    m_IsShowing = false;
    PopupAnswer::Close(RACING_SELECTION_EXIT_CHOICE_KEY, static_cast<int>(eExitChoice::SINGLE_PLAYER));
}

void BuilderModeRacingSelectionPopupView::DescribeFields(Engine::FieldTable<BuilderModeRacingSelectionPopupView>& f) {
    f.Field("m_UIHandler", &BuilderModeRacingSelectionPopupView::m_UIHandler);
}

}  // namespace Tamsel::Racing
