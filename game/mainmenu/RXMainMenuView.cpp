/*
 * Ties the main menu to the view flow: it initializes the context while the view loads, starts its
 * state machine once the view has opened and cleans it up on closing. The order matters, since the
 * states are wired in the first step and run from the second. A return of focus refreshes the
 * music and the challenges and may show the hub button; after the challenge-cleared scene it also
 * moves the state chain on.
 */
#include "game/mainmenu/RXMainMenuView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Shader.h"
#include "framework/crosspromo/hub/TamselNetworkHubButtonManager.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/ActiveScene.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/ContentReleaseViewComponent.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/mainmenu/eMainMenuStateID.h"
#include "game/menus/Seasonal.h"
#include "game/menus/SeasonalService.h"

namespace Tamsel::Racing {

namespace {
// False for a missing parameter as well as for a different value.
bool ParameterIs(const Flow::ParameterDictionary& parameters, std::string_view key, std::string_view value) {
    const std::string* found = Flow::FindParameter<std::string>(parameters, key);
    return found != nullptr && *found == value;
}
}  // namespace

void RXMainMenuView::SetDisabledComponentsActive(bool active) {
    for (const auto& component : m_DisabledComponentsOnLoad)
        if (Engine::GameObject* go = component.get()) go->SetActive(active);
}

void RXMainMenuView::Awake() {
    Engine::GameObject* holder = Engine::GameObject::Create(std::string(ContentReleaseViewComponent::OBJECT_NAME));
    holder->transform()->SetParent(transform(), false);
    m_ContentReleaseComponent =
        Engine::Ref<ContentReleaseViewComponent>(holder->AddComponent<ContentReleaseViewComponent>());
    View::Awake();
}

void RXMainMenuView::OnViewLoading(const Flow::ParameterDictionary& parameters) {
    // These components stay off until OnViewLoaded turns them on again.
    SetDisabledComponentsActive(false);
    // The context and the base class both work from this copy, so they see the same values even if
    // the caller's dictionary changes during the context's initialization.
    const Flow::ParameterDictionary copy = parameters;
    // The returned scene is made active again in OnViewClosed.
    m_LastActiveScene = Flow::ActivateSceneByName(gameObject()->scene().name());
    // With a context, loading ends from its side once the menu is ready; without one, the view has
    // to stop loading here.
    if (RXMainMenuContext* context = m_Context.get())
        context->Initialize(copy);
    else
        StopLoading();
    Engine::Shader::SetGlobalFloat(CAR_VERTEX_ANIMATION_MULTIPLIER, RXMainMenuContext::CAR_VERTEX_ANIMATION_MULTIPLIER);
    View::OnViewLoading(copy);
}

void RXMainMenuView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // The scene's back-button view component creates and drops the back-button service.
    SetDisabledComponentsActive(true);
    if (RXMainMenuContext* context = m_Context.get()) context->ViewLoaded();
    // The callback reads the menu when it is called, so the last button and the season are those
    // of that moment. Without a context, button manager or active seasonal, the matching field
    // keeps its default.
    m_MainMenuTelemetry = std::make_unique<Events::MainMenuTelemetry>(this, [this] {
        Events::MainMenuTelemetry::MainMenuState menu;
        const RXMainMenuContext* context = m_Context.get();
        if (const RXUIManager* ui = context != nullptr ? context->GetRXUIManager() : nullptr)
            menu.LastButtonTapped = static_cast<int>(ui->LastMainMenuButtonTapped());
        const auto* seasons = RacingServices::Get<SeasonalService>();
        if (seasons != nullptr && seasons->ActiveSeasonal() != nullptr)
            menu.SeasonalActive = seasons->ActiveSeasonal()->IsActive();
        return menu;
    });
}

void RXMainMenuView::OnViewOpened() {
    View::OnViewOpened();
    if (RXMainMenuContext* context = m_Context.get()) context->StartContext();
}

bool RXMainMenuView::ShowsHubButton(const Flow::ParameterDictionary& parameters, bool ftuxCompleted,
                                    bool isPostRaceState) {
    // Both must match: arriving from AGE_GATE with SUCCESS hides the button, while arriving from
    // it with another action does not.
    const bool fromAgeGate = ParameterIs(parameters, Flow::ActionNode::FromParam, "AGE_GATE") &&
                             ParameterIs(parameters, Flow::ActionNode::ActionParam, "SUCCESS");
    const bool fromChallengeCleared = ParameterIs(parameters, Flow::ActionNode::FromParam, CHALLENGE_CLEARED_SCENE);
    return ftuxCompleted && !fromAgeGate && !fromChallengeCleared && !isPostRaceState;
}

void RXMainMenuView::GainFocus(const Flow::ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    RXMainMenuContext* context = m_Context.get();
    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    if (context != nullptr && flow != nullptr && flow->LastActiveViewKey() == CHALLENGE_CLEARED_SCENE) {
        // The new parameters go in first, because EndState asks IsCarPayoff() whether to play the
        // menu music.
        context->SetInitializationParameters(parameters);
        if (MachineState* initialization = context->GetState(eMainMenuStateID::INITIALIZATION.Value()))
            initialization->EndState();
    }
    if (context != nullptr) {
        const MachineState* current = context->CurrentState();
        // No current state counts as not post-race, so it does not hold the hub button back.
        const bool isPostRace =
            current != nullptr && current->StateID() == eMainMenuStateID::FTUX_POST_RACE_MODE.Value();
        if (ShowsHubButton(parameters, context->IsFtuxCompleted(), isPostRace))
            if (RXUIManager* ui = context->GetRXUIManager()) ui->ShowHubButton();
    }
    UpdateButtonsVisuals();
}

void RXMainMenuView::UpdateButtonsVisuals() {
    RXMainMenuContext* context = m_Context.get();
    if (context == nullptr) return;
    context->PlayMainMenuMusic();
    // The challenges are reached through the button manager, so without one only the music is
    // refreshed.
    if (RXUIManager* ui = context->GetRXUIManager())
        if (ChallengeManager* challenges = ui->GetChallengeManager()) {
            challenges->UpdateTimerPanelVisual();
            challenges->UpdateChallenges();
        }
}

void RXMainMenuView::CloseView(const Flow::ParameterDictionary& parameters) {
    View::CloseView(parameters);
    // Tested first so that closing the view does not ask for a hub button manager that is not
    // there.
    if (!CrossPromo::TamselNetworkHubButtonManager::IsInstanceNull())
        CrossPromo::TamselNetworkHubButtonManager::Instance().RemoveTamselNetworkHubButton(true);
}

void RXMainMenuView::OnViewClosed() {
    View::OnViewClosed();
    // The states' clean-up, which drops listeners such as the new-day one, comes before the former
    // scene is made active again.
    if (RXMainMenuContext* context = m_Context.get()) context->Cleanup();
    if (m_LastActiveScene.IsValid()) Engine::SceneManager::SetActiveScene(m_LastActiveScene);
}

void RXMainMenuView::DescribeFields(Engine::FieldTable<RXMainMenuView>& f) {
    f.Field("m_Context", &RXMainMenuView::m_Context);
    f.Field("m_DisabledComponentsOnLoad", &RXMainMenuView::m_DisabledComponentsOnLoad);
}

}  // namespace Tamsel::Racing
