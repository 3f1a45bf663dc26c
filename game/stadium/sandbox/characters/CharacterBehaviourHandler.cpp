/*
 * Reacts to a world object by finding its first behaviour with a mapped type and then triggering
 * that record's action or, without one, switching the truck's state. Initialize must run first,
 * because it copies the mapping list into the dictionary that ProcessBehaviours searches. The
 * object and behaviour being acted on are remembered until they are cleared, copied over or
 * replaced by the next accepted one.
 */
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterAction.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::Characters {

using WorldObjects::eItemBehaviourType;

void sBehaviourTypeToTransitionData::DescribeFields(Engine::FieldTable<sBehaviourTypeToTransitionData>& fields) {
    fields.Field("m_Type", &sBehaviourTypeToTransitionData::m_Type);
    fields.Field("m_StateToTransitionTo", &sBehaviourTypeToTransitionData::m_StateToTransitionTo);
    fields.Field("m_CharacterAction", &sBehaviourTypeToTransitionData::m_CharacterAction);
}

eItemBehaviourType CharacterBehaviourHandler::CurrentBehaviourType() const {
    const WorldObjects::WorldObjectBehavior* behaviour = m_CurrentBehaviour.get();
    return behaviour != nullptr ? behaviour->ItemBehaviourType() : eItemBehaviourType::NONE;
}

// When two records share a type, the later one wins the lookup. The dictionary holds copies, so an
// edit to the mapping reaches ProcessBehaviours only after another Initialize.
void CharacterBehaviourHandler::Initialize(Character* character) {
    m_Character = character;
    for (const sBehaviourTypeToTransitionData& record : m_BehaviourTransitionMapping)
        m_BehaviourTransitionDictionnary[record.m_Type] = record;
}

bool CharacterBehaviourHandler::ProcessBehaviours(WorldObjects::WorldObject* worldObject) {
    if (worldObject == nullptr) return false;
    for (WorldObjects::WorldObjectBehavior* behaviour : worldObject->GetActiveBehaviours()) {
        if (behaviour == nullptr) continue;
        auto found = m_BehaviourTransitionDictionnary.find(behaviour->ItemBehaviourType());
        if (found == m_BehaviourTransitionDictionnary.end()) continue;
        const sBehaviourTypeToTransitionData& record = found->second;
        Character* character = m_Character.get();
        CharacterAction* action = record.m_CharacterAction.get();
        CharacterContext* context = character != nullptr ? character->GetCharacterContext() : nullptr;
        // A record's action takes precedence: its own check decides and m_StateToTransitionTo is
        // ignored. Without an action, the context must exist and its current state must permit the
        // target.
        const bool allowed = action != nullptr
                                 ? action->CanTriggerAction(character, worldObject)
                                 : context != nullptr && context->CanTransitionToState(record.m_StateToTransitionTo);
        // A refusal still ends the search with true, so later behaviours of the same object are
        // not tried.
        if (!allowed) return true;
        // Both references are set before the action or state starts, so code that runs during the
        // start can already read them.
        m_CurrentWorldObject = worldObject;
        m_CurrentBehaviour = behaviour;
        if (action != nullptr)
            action->TriggerAction(character);
        else
            context->SetState(record.m_StateToTransitionTo);
        return true;
    }
    return false;
}

// Walks the list and not the dictionary, so the action of a record that lost its type to a later
// duplicate is updated too.
void CharacterBehaviourHandler::UpdateBehaviourHandler(float deltaTime) {
    for (const sBehaviourTypeToTransitionData& record : m_BehaviourTransitionMapping)
        if (CharacterAction* action = record.m_CharacterAction.get()) action->UpdateAction(deltaTime);
}

void CharacterBehaviourHandler::ClearCurrentBehaviours() {
    m_CurrentWorldObject.reset();
    m_CurrentBehaviour.reset();
}

// Only the current object and behaviour are taken over; this handler keeps its own mapping and
// character.
void CharacterBehaviourHandler::CopyBehaviour(const CharacterBehaviourHandler& otherBehaviourHandler) {
    m_CurrentBehaviour = otherBehaviourHandler.m_CurrentBehaviour;
    m_CurrentWorldObject = otherBehaviourHandler.m_CurrentWorldObject;
}

void CharacterBehaviourHandler::CleanUp() {
    // The actions are reached through the mapping, so they are cleaned up before it is cleared. A
    // later Initialize has nothing to index until the mapping is filled again.
    for (const sBehaviourTypeToTransitionData& record : m_BehaviourTransitionMapping)
        if (CharacterAction* action = record.m_CharacterAction.get()) action->CleanUp();
    m_Character.reset();
    m_CurrentWorldObject.reset();
    m_BehaviourTransitionMapping.clear();
    m_BehaviourTransitionDictionnary.clear();
}

void CharacterBehaviourHandler::DescribeFields(Engine::FieldTable<CharacterBehaviourHandler>& fields) {
    fields.Field("m_BehaviourTransitionMapping", &CharacterBehaviourHandler::m_BehaviourTransitionMapping);
}

}  // namespace KOVA::Characters
