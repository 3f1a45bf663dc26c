/*
 * Gives the stadium states their id, their typed view of the owner and null-tolerant access to
 * shared services. Initialize must run first, because the context and the lighting service are
 * available only after it. The helpers look up the truck, flow, audio and navigation again at each
 * call instead of keeping them, so a service that is absent turns the call into a no-op or a null
 * or false answer.
 */
#include "game/stadium_mode/MonsterTruckStadiumState.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Light.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/stadium/effects/MonsterTruckLightingService.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"

namespace RXN {

using KOVA::Services::Locator;

// The id given here is only a default: the field table exposes the same member, so scene data can
// replace it before Initialize reads it.
MonsterTruckStadiumState::MonsterTruckStadiumState(std::string_view id) : m_MonsterTruckStadiumModeStateID(id) {}

void MonsterTruckStadiumState::DescribeFields(Engine::FieldTable<MonsterTruckStadiumState>& fields) {
    fields.Field("m_MonsterTruckStadiumModeStateID", &MonsterTruckStadiumState::m_MonsterTruckStadiumModeStateID);
}

void MonsterTruckStadiumState::Initialize(Tamsel::Racing::MachineContext* context) {
    // The base call comes first because it stores the owner that Context() later returns.
    MachineState::Initialize(context);
    // The field is copied into the state id at this point, so changing the field afterwards does
    // not by itself rename the state.
    SetStateID(m_MonsterTruckStadiumModeStateID);
    m_LightingService = Locator::Get<KOVA::Services::MonsterTruckLightingService>();
}

MonsterTruckStadiumContext* MonsterTruckStadiumState::StadiumContext() const {
    // The cast gives null both without an owner and with an owner of another type, so callers must
    // test the result.
    return dynamic_cast<MonsterTruckStadiumContext*>(Context());
}

void MonsterTruckStadiumState::OnValidate() {
    RefuseEditorStateId("MonsterTruckModeState", "Monster Truck Mode State");
}

KOVA::Characters::CharacterService* MonsterTruckStadiumState::Characters() {
    return Locator::Get<KOVA::Characters::CharacterService>();
}

KOVA::Characters::Character* MonsterTruckStadiumState::CurrentCharacter() {
    const KOVA::Characters::CharacterService* service = Characters();
    return service != nullptr ? service->CurrentCharacter() : nullptr;
}

void MonsterTruckStadiumState::SetCharacterState(std::string_view stateId) {
    KOVA::Characters::Character* truck = CurrentCharacter();
    // A missing service, truck or context ends the chain in null, and the request is dropped
    // without a retry.
    KOVA::Characters::CharacterContext* context = truck != nullptr ? truck->GetCharacterContext() : nullptr;
    if (context != nullptr) context->SetState(stateId);
}

void MonsterTruckStadiumState::TriggerFlowAction(std::string_view action,
                                                 const Tamsel::Racing::ParameterDictionary* parameters) {
    if (!Tamsel::Flow::FlowManager::IsInstanceNull())
        Tamsel::Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}

void MonsterTruckStadiumState::ShowPanel(Tamsel::UI::UIPanel* panel, bool show) {
    if (panel == nullptr) return;
    if (show)
        panel->Show(true, true, false);
    else
        panel->Hide(true, true, false);
}

void MonsterTruckStadiumState::PlayFlat(std::string_view key, float delay) {
    if (key.empty()) return;
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance())
        audio->PlaySFX(key, false, delay, 1.0f);
}

void MonsterTruckStadiumState::SetTouchNavigation(bool enabled) {
    if (auto* navigation = Locator::Get<KOVA::Services::TouchNavigationService>())
        navigation->SetIsNavigationEnabled(enabled);
}

void MonsterTruckStadiumState::SetNodeActive(Engine::GameObject* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

void MonsterTruckStadiumState::SwitchTo(std::string_view id) {
    // The result of TrySetState is ignored, so a caller cannot tell from here whether the switch
    // took place.
    if (Tamsel::Racing::MachineContext* context = Context()) context->TrySetState(id);
}

bool MonsterTruckStadiumState::IsSceneViewLoading() const {
    const MonsterTruckStadiumContext* context = StadiumContext();
    const auto* view = context != nullptr ? dynamic_cast<const Tamsel::Flow::View*>(context->SceneView()) : nullptr;
    // Without a stadium context or a view this answers false, so a state that waits on it does not
    // wait for a view that isn't there.
    return view != nullptr && view->IsLoading();
}

bool MonsterTruckStadiumState::IsLoadingScreenUp() {
    // The null test must come before Instance(), whose result is dereferenced at once.
    return !Tamsel::Flow::FlowManager::IsInstanceNull() &&
           Tamsel::Flow::FlowManager::Instance()->LoadingScreen() != nullptr;
}

void MonsterTruckStadiumState::StopSceneViewLoading() const {
    const MonsterTruckStadiumContext* context = StadiumContext();
    auto* view = context != nullptr ? dynamic_cast<Tamsel::Flow::View*>(context->SceneView()) : nullptr;
    if (view != nullptr) view->StopLoading();
}

}  // namespace RXN
