// The stadium's screen: a sandbox view that also owns the scene's game-side
// services. Loading asks the character service for the truck handed over
// under "LOAD_MONSTER_TRUCK_CHARACTER" (the default truck, with a warning,
// when none is named); once that truck is the current character the
// game-side services come up and the mode starts in INITIALIZE. The mode
// starts once per opening: a later change of the current character changes
// only the truck. The screen stays in its loading state until the mode's
// INITIALIZE lets it go. Every frame the mode's context runs after the
// sandbox's step, also while the game is paused. Closing takes the game-side
// services down before the sandbox's.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"
#include "game/stadium_mode/SandboxView.h"

namespace KOVA::Characters {
class Character;
class CharacterLoader;
class CharacterService;
}  // namespace KOVA::Characters

namespace Tamsel::Racing {
class StageServicesHandler;
}

namespace RXN {

class MonsterTruckStadiumContext;

class MonsterTruckStadiumSceneView : public SandboxView {
public:
    bool InitialLoadingState() const override { return true; }
    void OnViewLoaded(const Tamsel::Racing::ParameterDictionary& parameters) override;
    void OnViewLoading(const Tamsel::Racing::ParameterDictionary& parameters) override;
    void StartClosingSequence() override;
    void UpdateViewElements(float deltaTime) override;

    /// Asks the character service for the truck.
    void SetupVehicle(KOVA::Characters::eCharacterName character);
    void OnCharacterLoaded(KOVA::Characters::CharacterLoader* loader);
    void OnCurrentCharacterChanged(KOVA::Characters::Character* character);
    /// Brings the game-side services up and starts the mode (once per opening).
    void StartMonsterTruckStadiumMode();

    bool HasStartedMode() const { return m_HasStartedMode; }
    MonsterTruckStadiumContext* Context() const { return m_MonsterTruckStadiumContext.get(); }
    Tamsel::Racing::StageServicesHandler* StageServicesHandler() const { return m_StageServicesHandler.get(); }
    /// The truck driven when the flow names none.
    KOVA::Characters::eCharacterName DefaultCharacter() const { return m_DefaultCharacter; }

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumSceneView>& fields);

private:
    Engine::Ref<Tamsel::Racing::StageServicesHandler> m_StageServicesHandler;  // set in the scene
    Engine::Ref<MonsterTruckStadiumContext> m_MonsterTruckStadiumContext;      // set in the scene
    KOVA::Characters::eCharacterName m_DefaultCharacter = KOVA::Characters::eCharacterName::Quintrel;
    Engine::Ref<KOVA::Characters::CharacterService> m_CharacterService;  // while the screen is open
    bool m_HasStartedMode = false;                                       // for this opening
};

}  // namespace RXN
