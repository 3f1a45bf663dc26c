// The base of every stadium state: its id is one of the mode's ids (set by
// the scene in m_MonsterTruckStadiumModeStateID; each state type starts with
// its own), it knows its owner as the stadium's context and fetches the
// stadium's lighting service when it is initialised. It also holds the few
// steps the states share: the current truck, the flow and the panels.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Engine {
class GameObject;
}

namespace KOVA::Characters {
class Character;
class CharacterService;
}  // namespace KOVA::Characters

namespace KOVA::Services {
class MonsterTruckLightingService;
}

namespace Tamsel::UI {
class UIPanel;
}

namespace RXN {

class MonsterTruckStadiumContext;

class MonsterTruckStadiumState : public Tamsel::Racing::MachineState {
public:
    /// Stores the owner, takes the id from m_MonsterTruckStadiumModeStateID, fetches the lighting service.
    void Initialize(Tamsel::Racing::MachineContext* context) override;
    /// The owner as the stadium's context, or none.
    MonsterTruckStadiumContext* StadiumContext() const;
    /// Refuses an id typed by hand.
    void OnValidate() override;

    KOVA::Services::MonsterTruckLightingService* LightingService() const { return m_LightingService.get(); }

    std::string m_MonsterTruckStadiumModeStateID;

    static void DescribeFields(Engine::FieldTable<MonsterTruckStadiumState>& fields);

    // What the states share.
    static KOVA::Characters::CharacterService* Characters();
    /// The current truck, or none.
    static KOVA::Characters::Character* CurrentCharacter();
    /// Sends the current truck's context to a state (when it has one).
    static void SetCharacterState(std::string_view stateId);
    static void TriggerFlowAction(std::string_view action,
                                  const Tamsel::Racing::ParameterDictionary* parameters = nullptr);
    /// Shows or hides a panel with its sound, pausable, in scaled time.
    static void ShowPanel(Tamsel::UI::UIPanel* panel, bool show);
    /// Plays a flat sound of a key: no localisation, at full volume after `delay` seconds.
    static void PlayFlat(std::string_view key, float delay = 0.0f);
    /// Switches the sandbox's touch navigation on or off (when the scene has it).
    static void SetTouchNavigation(bool enabled);
    /// Shows or hides a scene node (when there is one).
    static void SetNodeActive(Engine::GameObject* node, bool active);

protected:
    explicit MonsterTruckStadiumState(std::string_view id = "NONE");
    /// Switches the context to `id` when it has that state.
    void SwitchTo(std::string_view id);
    /// Whether the scene view is still showing its loading screen.
    bool IsSceneViewLoading() const;
    /// Lets the scene view's loading screen go.
    /// The flow shows a loading screen, whose hiding a state may wait for; a
    /// stadium opened as the first screen has none, and goes on at once.
    static bool IsLoadingScreenUp();
    void StopSceneViewLoading() const;

private:
    Engine::Ref<KOVA::Services::MonsterTruckLightingService> m_LightingService;
};

}  // namespace RXN
