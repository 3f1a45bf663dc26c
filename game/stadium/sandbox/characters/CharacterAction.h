// What a truck does on meeting a world object's behaviour when its behaviour
// handler maps that behaviour to an action rather than to a state.
#pragma once

#include "engine/Behaviour.h"

namespace KOVA::WorldObjects {
class WorldObject;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

class Character;

class CharacterAction : public Engine::Behaviour {
public:
    virtual bool CanTriggerAction(Character* character, WorldObjects::WorldObject* worldObject) = 0;
    virtual void TriggerAction(Character* character) = 0;
    virtual void UpdateAction(float /*deltaTime*/) {}
    virtual void CleanUp() {}
};

}  // namespace KOVA::Characters
