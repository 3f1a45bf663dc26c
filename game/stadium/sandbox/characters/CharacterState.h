// The base of a truck's states: a machine state with a character state id
// and the ids world-object behaviours may send the truck to from it, which
// hears the truck's touches, move requests and movement start and stop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/stadium/sandbox/states/MachineState.h"

namespace KOVA::Characters {

class Character;
class CharacterContext;

class CharacterState : public StateMachine::MachineState {
public:
    const std::string& CharacterStateID() const { return m_CharacterStateID; }
    void SetCharacterStateID(std::string id) { m_CharacterStateID = std::move(id); }
    const std::vector<std::string>& StateTransitions() const { return m_StateTransitions; }
    void SetStateTransitions(std::vector<std::string> transitions) { m_StateTransitions = std::move(transitions); }

    CharacterContext* CurrentCharacterContext() const;
    Character* CurrentCharacter() const;

    /// Stores the context and takes the character state id as the state's id.
    void Initialize(StateMachine::MachineContext* machineContext) override;

    virtual void OnTouchBegan(const Tamsel::Input::TouchEvent& /*touchEvent*/) {}
    virtual void OnTouchMoved(const Tamsel::Input::TouchEvent& /*touchEvent*/) {}
    virtual void OnTouchEnded(const Tamsel::Input::TouchEvent& /*touchEvent*/) {}
    virtual void OnTouchTapped(const Tamsel::Input::TouchEvent& /*touchEvent*/) {}
    virtual bool TryManualMove(Engine::Vector3 /*destination*/, bool /*isNewTouch*/, bool /*isTap*/) { return false; }
    virtual void OnMovingBegan() {}
    virtual void OnMovingStopped() {}
    virtual void OnReBegin() {}
    /// Hands over to the context's state of that id; an id that names none of
    /// the truck's states is logged and the truck stays in this state.
    virtual void GoToState(std::string_view stateID);

    void ClearCachedBehaviours();
    void ClearActionQueue();

    static void DescribeFields(Engine::FieldTable<CharacterState>& fields);

private:
    std::string m_CharacterStateID;
    std::vector<std::string> m_StateTransitions;
};

}  // namespace KOVA::Characters
