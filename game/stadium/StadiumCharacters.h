// The monster-truck stadium's characters, as the game's animation code sees them.
// Stand-in: the stadium's characters, their navigation and their controllers.
// It holds only what the animation behaviours call: a character's name, its
// speed controller and whether it moves, and the service that knows the
// character the player controls (found through the sandbox's Locator).
#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA {

/// The stadium's characters (NONE is any).
enum class eCharacterName : int { NONE = 0, Dorvo = 1, Wembi = 2, Ozzo = 3, Pellow = 4, Rindo = 5, Jantz = 6 };

/// The base of a character's controllers.
class CharacterController {
public:
    virtual ~CharacterController() = default;
};

class CharacterSpeedController : public CharacterController {
public:
    /// True while the character's navigation agent moves it.
    bool IsCharacterMoving() const { return m_IsMoving; }
    /// What the navigation would report.
    void SetCharacterMoving(bool moving) { m_IsMoving = moving; }

private:
    bool m_IsMoving = false;
};

struct CharacterDefinition {
    eCharacterName m_CharacterName = eCharacterName::NONE;
};

class Character : public Engine::Behaviour {
public:
    CharacterDefinition m_CharacterDefinition;

    void AddController(std::shared_ptr<CharacterController> controller) {
        m_Controllers.push_back(std::move(controller));
    }
    /// The first controller of type T (or derived, unless exactTypeMatch),
    /// skipping those in previousControllers; null when none.
    template <typename T>
    T* GetCharacterController(const std::vector<CharacterController*>* previousControllers = nullptr,
                              bool exactTypeMatch = false) const {
        for (const auto& controller : m_Controllers) {
            auto* typed = dynamic_cast<T*>(controller.get());
            if (typed == nullptr || (exactTypeMatch && typeid(*controller) != typeid(T))) continue;
            if (previousControllers != nullptr && std::find(previousControllers->begin(), previousControllers->end(),
                                                            controller.get()) != previousControllers->end())
                continue;
            return typed;
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<CharacterController>> m_Controllers;
};

class CharacterService {
public:
    Engine::Ref<Character> m_CurrentCharacter;  // the character the player controls
};

/// The sandbox's service locator, as the stadium's code names it.
using Services::Locator;

}  // namespace KOVA
