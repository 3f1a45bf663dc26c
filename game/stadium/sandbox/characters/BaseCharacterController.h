// The base of a truck's controllers: each is a component of the truck that
// its character initialises, updates, late-updates, activates and cleans up
// in the order of the character's controller list.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace KOVA::Characters {

class Character;

class BaseCharacterController : public Engine::Behaviour {
public:
    Character* GetCharacter() const { return m_Character.get(); }

    /// Stores the character.
    virtual void Initialize(Character* character) { m_Character = character; }
    /// Forgets the character.
    virtual void CleanUp() { m_Character.reset(); }
    virtual void UpdateController(float /*deltaTime*/) {}
    virtual void LateUpdateController(float /*deltaTime*/) {}
    virtual void OnTouchTapped() {}
    virtual void TryTransferRuntimeInfo(Character* /*currentCharacter*/) {}
    virtual void SetActiveStatus(bool /*newStatus*/) {}

    static void DescribeFields(Engine::FieldTable<BaseCharacterController>&) {}

protected:
    Engine::Ref<Character> m_Character;
};

}  // namespace KOVA::Characters
