/*
 * Turns a press of the back button or back key into a flow action, and shows or hides the button.
 * Initialize and CleanUp bracket the listening, and Close picks the action at the moment of the
 * press.
 */
#include "game/garage/GarageUIManager.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/ui/BackButtonListening.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, GarageUIManager::CLOSE_ACTION, GarageUIManager::CHALLENGE_ZONE_ACTION);

namespace {
// Adding and removing both build their delegate here, so the removal names the same object and
// method as the listener that was added.
Tamsel::Delegate<void()> BackHandler(GarageUIManager* manager) {
    return Tamsel::Delegate<void()>(manager, &GarageUIManager::OnBackButtonPressed);
}
}  // namespace

void GarageUIManager::Initialize() {
    ListenToBackButtons(m_BackButton.get(), BackHandler(this));
    m_Listening = true;
}

void GarageUIManager::CleanUp() {
    // OnDestroy calls CleanUp too; after an earlier call, or without Initialize, it ends here.
    if (!m_Listening) return;
    m_Listening = false;
    StopListeningToBackButtons(m_BackButton.get(), BackHandler(this));
}

void GarageUIManager::Close() {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->TriggerAction(m_FtuxBack ? CHALLENGE_ZONE_ACTION : CLOSE_ACTION);
}

void GarageUIManager::ShowUI(bool showBackButton) {
    // Only the button's object is switched; the listener stays registered.
    if (UI::UIButton* button = m_BackButton.get()) button->gameObject()->SetActive(showBackButton);
}

void GarageUIManager::HideUI() { ShowUI(false); }

void GarageUIManager::DescribeFields(Engine::FieldTable<GarageUIManager>& f) {
    f.Field("m_BackButton", &GarageUIManager::m_BackButton);
    f.Field("m_BackButtonPanel", &GarageUIManager::m_BackButtonPanel);
}

}  // namespace Tamsel::Racing
