// What a truck does with the behaviours of the world objects it meets: each
// mapped behaviour type sends it to a state or triggers an action, when the
// truck's current state (or the action) allows it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {
class WorldObject;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

class Character;
class CharacterAction;

struct sBehaviourTypeToTransitionData {
    WorldObjects::eItemBehaviourType m_Type = WorldObjects::eItemBehaviourType::NONE;
    std::string m_StateToTransitionTo;
    Engine::Ref<CharacterAction> m_CharacterAction;

    static void DescribeFields(Engine::FieldTable<sBehaviourTypeToTransitionData>& fields);
};

class CharacterBehaviourHandler : public Engine::Behaviour {
public:
    WorldObjects::WorldObject* CurrentWorldObject() const { return m_CurrentWorldObject.get(); }
    WorldObjects::WorldObjectBehavior* CurrentBehaviour() const { return m_CurrentBehaviour.get(); }
    WorldObjects::eItemBehaviourType CurrentBehaviourType() const;

    std::vector<sBehaviourTypeToTransitionData>& BehaviourTransitionMapping() { return m_BehaviourTransitionMapping; }

    void Initialize(Character* character);
    /// True when a mapped behaviour of the object was found (whether or not it acted).
    bool ProcessBehaviours(WorldObjects::WorldObject* worldObject);
    void UpdateBehaviourHandler(float deltaTime);
    void ClearCurrentBehaviours();
    void CopyBehaviour(const CharacterBehaviourHandler& otherBehaviourHandler);
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<CharacterBehaviourHandler>& fields);

private:
    std::vector<sBehaviourTypeToTransitionData> m_BehaviourTransitionMapping;
    std::map<WorldObjects::eItemBehaviourType, sBehaviourTypeToTransitionData> m_BehaviourTransitionDictionnary;
    Engine::Ref<Character> m_Character;
    Engine::Ref<WorldObjects::WorldObject> m_CurrentWorldObject;
    Engine::Ref<WorldObjects::WorldObjectBehavior> m_CurrentBehaviour;
};

}  // namespace KOVA::Characters
