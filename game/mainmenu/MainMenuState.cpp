/*
 * Gives the main menu's states their typed context, a guarded switch for touch handling, and a
 * check that reports a hand-typed state id once and then hides it.
 */
#include "game/mainmenu/MainMenuState.h"

#include "engine/Debug.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/mainmenu/RXMainMenuContext.h"

namespace Tamsel::Racing {

void MainMenuState::Initialize(MachineContext* context) {
    TypedMachineState::Initialize(context);
    // A context of another type leaves this null, which is why states test CurrentContext.
    if (m_CurrentContext.get() == nullptr) m_CurrentContext = dynamic_cast<RXMainMenuContext*>(context);
}

void MainMenuState::SetTouchHandling(bool on) {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(on);
}

void MainMenuState::OnValidate() {
    if (!m_ShowStateIdInEditor) return;
    m_ShowStateIdInEditor = false;
    Engine::Debug::LogError(HAND_TYPED_ID_ERROR, this);
}

}  // namespace Tamsel::Racing
