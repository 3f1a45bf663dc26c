#include "game/builder/BuilderPopupViews.h"

#include <any>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"

namespace Tamsel::Racing {

namespace {

/// Closes the current popup with one answer, when the flow exists.
void CloseBuilderPopup(std::string_view key, std::any answer) {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::ParameterDictionary parameters{{std::string(key), std::move(answer)}};
    Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE, parameters);
}

}  // namespace

void DisconnectedTrackPopupView::OnConfirmButtonFired() { CloseBuilderPopup("POPUP_WAS_CONFIRMED_KEY", true); }

void BuilderModeMapNamePopupView::OnSaveButtonFired() { CloseBuilderPopup(MAP_NAME_PARAMETER, m_CurrentName); }

void RaceModeSelectionUIHandler::ProcessSinglePlayerButtonFired() {
    m_IsShowing = false;
    CloseBuilderPopup(RACING_SELECTION_EXIT_CHOICE_KEY, static_cast<int>(eExitChoice::SINGLE_PLAYER));
}

void BuilderModeRacingSelectionPopupView::DescribeFields(Engine::FieldTable<BuilderModeRacingSelectionPopupView>& f) {
    f.Field("m_UIHandler", &BuilderModeRacingSelectionPopupView::m_UIHandler);
}

}  // namespace Tamsel::Racing
