#include "game/framework/backbutton/GameSceneBackButtonService.h"

#include "game/framework/backbutton/BackButtonCloseAction.h"

namespace Tamsel::Racing {

void GameSceneBackButtonService::PopulateActions() {
    m_Actions.push_back(std::make_unique<ClosingDialogPromptBackButtonAction>());
    m_Actions.push_back(std::make_unique<BuilderModeExitPopupAction>());
}

}  // namespace Tamsel::Racing
