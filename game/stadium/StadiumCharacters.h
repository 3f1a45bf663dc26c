// The monster-truck stadium's characters, as the game's animation code sees them.
// Stand-in: the stadium's characters, their navigation and their controllers.
// It holds only what the animation behaviours call: a character's name, its
// speed controller and whether it moves, the service that knows the
// character the player controls, and the locator that finds that service.
#pragma once

#include <algorithm>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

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

/// The stadium's service locator.
class Locator {
public:
    Locator() = delete;
    template <typename T>
    static T* Get() {
        auto it = Services().find(typeid(T));
        return it == Services().end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// Registers the service under T; null removes it.
    template <typename T>
    static void Set(std::shared_ptr<T> service) {
        if (service)
            Services()[typeid(T)] = std::move(service);
        else
            Services().erase(typeid(T));
    }

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Services() {
        static std::unordered_map<std::type_index, std::shared_ptr<void>> s_Services;
        return s_Services;
    }
};

}  // namespace KOVA
