/*
 * Gives a truck's states typed access to their owner and a way to hand over by id. The owner
 * context is cast on each call, and the truck, its behaviours and its action queue are reached
 * through it, so a state without a truck context gets null or does nothing. GoToState looks the id
 * up in that context and passes the state found to SetNextState.
 */
#include "game/stadium/sandbox/characters/CharacterState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"

namespace KOVA::Characters {

CharacterContext* CharacterState::CurrentCharacterContext() const {
    return dynamic_cast<CharacterContext*>(OwnerContext());
}

Character* CharacterState::CurrentCharacter() const {
    CharacterContext* context = CurrentCharacterContext();
    return context != nullptr ? context->GetCharacter() : nullptr;
}

// SetCharacterStateID has to come first: called later, it changes the field here but not the
// machine state's id.
void CharacterState::Initialize(StateMachine::MachineContext* machineContext) {
    MachineState::Initialize(machineContext);
    SetMachineStateID(m_CharacterStateID);
}

void CharacterState::GoToState(std::string_view stateID) {
    StateMachine::MachineContext* context = OwnerContext();
    if (context == nullptr) return;
    // An unknown id and an object that is no MachineState both end as null here and are logged.
    auto* state = dynamic_cast<StateMachine::MachineState*>(context->GetState(stateID));
    if (state == nullptr) {
        Tamsel::Detamsel::LogWarning("CharacterState", "Unable to find state: \"" + std::string(stateID) +
                                                           "\"; the truck stays in " + m_CharacterStateID);
        return;
    }
    SetNextState(state);
}

void CharacterState::ClearCachedBehaviours() {
    Character* character = CurrentCharacter();
    if (character != nullptr && character->GetCharacterBehaviourHandler() != nullptr)
        character->GetCharacterBehaviourHandler()->ClearCurrentBehaviours();
}

void CharacterState::ClearActionQueue() {
    if (CharacterContext* context = CurrentCharacterContext()) context->ClearActionQueue();
}

void CharacterState::DescribeFields(Engine::FieldTable<CharacterState>& fields) {
    fields.Field("m_CharacterStateID", &CharacterState::m_CharacterStateID);
    fields.Field("m_StateTransitions", &CharacterState::m_StateTransitions);
}

}  // namespace KOVA::Characters
