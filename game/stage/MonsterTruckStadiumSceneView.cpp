/*
 * Opens the stadium with a truck and runs its mode. Loading sets up the game-side services,
 * subscribes to the character service and asks it for a truck; the load callback makes that truck
 * current, and the change notification then starts the mode. m_HasStartedMode keeps later
 * notifications from starting it again, and the closing sequence resets it after unsubscribing and
 * taking the services down.
 */
#include "game/stage/MonsterTruckStadiumSceneView.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/RXAudioManager.h"
#include "game/stadium/StadiumCharacterNames.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterLoader.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/eMonsterTruckStadiumModeID.h"
#include "game/stage/StageServicesHandler.h"

namespace RXN {

using KOVA::Characters::Character;
using KOVA::Characters::CharacterLoader;
using KOVA::Characters::CharacterService;
using KOVA::Characters::eCharacterName;

void MonsterTruckStadiumSceneView::DescribeFields(Engine::FieldTable<MonsterTruckStadiumSceneView>& f) {
    using C = MonsterTruckStadiumSceneView;
    f.Field("m_StageServicesHandler", &C::m_StageServicesHandler);
    f.Field("m_MonsterTruckStadiumContext", &C::m_MonsterTruckStadiumContext);
    f.Field("m_DefaultCharacter", &C::m_DefaultCharacter);
}

void MonsterTruckStadiumSceneView::OnViewLoading(const Tamsel::Racing::ParameterDictionary& parameters) {
    // Checked before the base call, so a repeated loading call neither reloads the sandbox nor
    // adds the character listener twice.
    if (HasInitialized()) return;
    SandboxView::OnViewLoading(parameters);
    m_HasStartedMode = false;
    if (Tamsel::Racing::StageServicesHandler* services = m_StageServicesHandler.get()) {
        // The parameters are handed over before SetupServices, so they are in place when the
        // services are set up.
        services->SetInitParams(parameters);
        services->SetupServices();
    }
    m_CharacterService = KOVA::Services::Locator::Get<CharacterService>();
    // Added before SetupVehicle asks for the truck, so a load that completes at once is still
    // noticed.
    if (CharacterService* characters = m_CharacterService.get())
        characters->AddOnCurrentCharacterChanged({this, &MonsterTruckStadiumSceneView::OnCurrentCharacterChanged});

    eCharacterName character = KOVA::ReadMonsterTruckCharacter(parameters);
    // NONE means the flow named no truck. Unless the scene sets another m_DefaultCharacter, the
    // stadium then opens with Quintrel.
    if (character == eCharacterName::NONE) {
        character = m_DefaultCharacter;
        Engine::Debug::LogWarning(Tamsel::Format(
            "[MonsterTruckStadiumSceneView] The stadium was opened without a truck under \"{0}\"; it drives {1}.",
            KOVA::LOAD_MONSTER_TRUCK_CHARACTER, KOVA::Characters::CharacterNameOf(character)));
    }
    SetupVehicle(character);
}

void MonsterTruckStadiumSceneView::OnViewLoaded(const Tamsel::Racing::ParameterDictionary& parameters) {
    SandboxView::OnViewLoaded(parameters);
    Tamsel::Racing::RXAudioManager::Instance()->PlayMTMusic();
}

void MonsterTruckStadiumSceneView::SetupVehicle(eCharacterName character) {
    if (CharacterService* characters = m_CharacterService.get())
        characters->LoadOtherCharacter(
            character, [self = Engine::Ref<MonsterTruckStadiumSceneView>(this)](CharacterLoader* loader) {
                if (MonsterTruckStadiumSceneView* view = self.get()) view->OnCharacterLoaded(loader);
            });
}

void MonsterTruckStadiumSceneView::OnCharacterLoaded(CharacterLoader* loader) {
    // The closing sequence sets m_CharacterService to null, so a truck that finishes loading after
    // that is dropped here.
    CharacterService* characters = m_CharacterService.get();
    if (characters == nullptr || loader == nullptr) return;
    characters->SetAsCurrentCharacter(loader->GetCharacter());
}

// Runs for each change of the current character. A new truck is activated every time, while the
// mode start returns early from the second call on.
void MonsterTruckStadiumSceneView::OnCurrentCharacterChanged(Character* character) {
    if (character != nullptr) character->SetActiveStatus(true, true);
    StartMonsterTruckStadiumMode();
}

void MonsterTruckStadiumSceneView::StartMonsterTruckStadiumMode() {
    if (m_HasStartedMode) return;
    // Set before any work, so a character change raised during the start cannot enter this part
    // again.
    m_HasStartedMode = true;
    if (Tamsel::Racing::StageServicesHandler* services = m_StageServicesHandler.get()) services->InitializeServices();
    MonsterTruckStadiumContext* context = m_MonsterTruckStadiumContext.get();
    if (context == nullptr) return;
    context->Initialize();
    // The context gets the view before its first state is set, because INITIALIZE has to reach the
    // view to end the loading state.
    context->SetSceneView(this);
    if (context->TrySetState(eMonsterTruckStadiumModeID::INITIALIZE.Value())) return;
    // A scene without INITIALIZE would keep its loading screen for ever: it is let go at once.
    Engine::Debug::LogWarning(
        "[MonsterTruckStadiumSceneView] The stadium's mode has no INITIALIZE state; the "
        "loading screen is let go without a level.");
    StopLoading();
}

void MonsterTruckStadiumSceneView::UpdateViewElements(float deltaTime) {
    SandboxView::UpdateViewElements(deltaTime);
    if (MonsterTruckStadiumContext* context = m_MonsterTruckStadiumContext.get()) context->UpdateContext(deltaTime);
}

void MonsterTruckStadiumSceneView::StartClosingSequence() {
    SandboxView::StartClosingSequence();
    // The listener goes first: once m_HasStartedMode is false again, a late character change would
    // otherwise start the mode on a closing screen.
    if (CharacterService* characters = m_CharacterService.get())
        characters->RemoveOnCurrentCharacterChanged({this, &MonsterTruckStadiumSceneView::OnCurrentCharacterChanged});
    m_CharacterService = nullptr;
    if (Tamsel::Racing::StageServicesHandler* services = m_StageServicesHandler.get()) {
        services->RemoveServices();
        services->CleanUpServices();
    }
    m_HasStartedMode = false;
}

}  // namespace RXN
