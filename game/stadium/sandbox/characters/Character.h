// One drivable monster truck of the sandbox. The character owns none of the
// driving: it initialises, updates, activates and cleans up its controllers
// (in the order of its list), its state machine, its touch handler, its
// behaviour handler and its culling group, and offers the entry points the
// character service, touch navigation, world-object behaviours and the
// stadium call.
#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"
#include "game/stadium/sandbox/characters/CharacterProperties.h"
#include "game/stadium/sandbox/characters/CharacterTouchHandler.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/culling/CullingGroupHandler.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace KOVA {
class AssetVisual;
class SandboxCameraService;
namespace Culling {
class CullingGroupHandler;
}  // namespace Culling
}  // namespace KOVA

namespace KOVA::Characters {

class CharacterBehaviourHandler;
class CharacterContext;
class CharacterService;
class CharacterTouchHandler;

class Character : public Engine::Behaviour {
public:
    static constexpr float MovementHintDistance = 2.0f;

    // Template data (tests set it before Initialize).
    CharacterDefinition* GetCharacterDefinition() const { return m_CharacterDefinition.get(); }
    void SetCharacterDefinition(std::shared_ptr<CharacterDefinition> definition) {
        m_CharacterDefinition = std::move(definition);
    }
    void AddCharacterController(BaseCharacterController* controller) {
        m_CharacterControllers.emplace_back(controller);
    }
    const std::vector<Engine::Ref<BaseCharacterController>>& CharacterControllers() const {
        return m_CharacterControllers;
    }
    void SetCharacterContext(CharacterContext* context) { m_CharacterContext = context; }
    void SetTouchHandler(CharacterTouchHandler* handler) { m_CharacterTouchHandler = handler; }
    void SetCharacterBehaviourHandler(CharacterBehaviourHandler* handler) { m_CharacterBehaviourHandler = handler; }
    void SetCullingGroupHandler(Culling::CullingGroupHandler* handler) { m_CullingGroupHandler = handler; }
    void SetLookAtAnchor(Engine::Transform* anchor) { m_LookAtAnchor = anchor; }
    void SetAssetVisual(AssetVisual* visual) { m_AssetVisual = visual; }

    // Getters.
    eCharacterName CharacterName() const;
    const eCharacterStateID& CurrentStateID() const;
    bool IsCurrentCharacter() const;
    bool IsCharacterBusy() const;
    bool IsVisible() const;
    bool HasInitialized() const { return m_HasInitialized; }
    bool IsDeactivated() const { return m_IsDeactivated; }
    CharacterContext* GetCharacterContext() const { return m_CharacterContext.get(); }
    CharacterBehaviourHandler* GetCharacterBehaviourHandler() const { return m_CharacterBehaviourHandler.get(); }
    CharacterTouchHandler* TouchHandler() const { return m_CharacterTouchHandler.get(); }
    Culling::CullingGroupHandler* GetCullingGroupHandler() const { return m_CullingGroupHandler.get(); }
    AssetVisual* GetAssetVisual() const { return m_AssetVisual.get(); }
    Engine::Transform* LookAtAnchor() const { return m_LookAtAnchor.get(); }
    CharacterProperties& GetCharacterProperties() { return m_CharacterProperties; }
    Engine::Vector3 ManualMoveDestination() const { return m_ManualMoveDestination; }
    void SetManualMoveDestination(Engine::Vector3 destination) { m_ManualMoveDestination = destination; }
    bool NavigateFromBehaviour() const { return m_NavigateFromBehaviour; }
    void SetNavigateFromBehaviour(bool value) { m_NavigateFromBehaviour = value; }
    bool ForceCharacterIsBusy() const { return m_ForceCharacterIsBusy; }
    void SetForceCharacterIsBusy(bool value) { m_ForceCharacterIsBusy = value; }

    void AddOnInitialized(Tamsel::Event<>::Handler handler) { m_OnInitialized.Add(std::move(handler)); }
    void RemoveOnInitialized(const Tamsel::Event<>::Handler& handler) { m_OnInitialized.Remove(handler); }

    /// Once: controllers, context, touch handler, behaviour handler, culling,
    /// the initial state, then the active status.
    void Initialize(bool isActive, bool forceSetState);
    void UpdateCharacter(float deltaTime);
    void LateUpdateCharacter(float deltaTime);
    void SetActiveStatus(bool newStatus, bool forceSet);
    /// Once in the character's life.
    void CleanUp();

    /// The first controller that is a T (exactly, with exactTypeMatch) and not among the previous ones.
    template <typename T>
    T* GetCharacterController(const std::vector<BaseCharacterController*>* previousControllers = nullptr,
                              bool exactTypeMatch = false) const {
        for (const auto& entry : m_CharacterControllers) {
            BaseCharacterController* controller = entry.get();
            auto* typed = dynamic_cast<T*>(controller);
            if (typed == nullptr || (exactTypeMatch && typeid(*controller) != typeid(T))) continue;
            if (previousControllers != nullptr && std::find(previousControllers->begin(), previousControllers->end(),
                                                            controller) != previousControllers->end())
                continue;
            return typed;
        }
        return nullptr;
    }

    /// False for a destination with a NaN component; else the current state's answer.
    bool TryManualMoveTo(Engine::Vector3 destination, bool isNewTouch, bool isTap);
    void StopMovement(bool stopMovementHint);
    void StopMovementHint();
    void OnPause();
    void OnResume();

    void OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent);
    void OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent);
    void OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent);
    /// The state first, then every controller.
    void OnTouchTapped(const Tamsel::Input::TouchEvent& touchEvent);
    void TryTransferRuntimeInfo(Character* currentCharacter);
    /// Places the anchor on the interface layer where the point 2 units ahead of the truck shows.
    void SetupHintAnchorPosition(Engine::Transform* hintAnchor);

    static void DescribeFields(Engine::FieldTable<Character>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CharacterDefinition> m_CharacterDefinition;
    Engine::Ref<CharacterTouchHandler> m_CharacterTouchHandler;
    Engine::Ref<CharacterBehaviourHandler> m_CharacterBehaviourHandler;
    Engine::Ref<Culling::CullingGroupHandler> m_CullingGroupHandler;
    Engine::Ref<CharacterContext> m_CharacterContext;
    std::vector<Engine::Ref<BaseCharacterController>> m_CharacterControllers;
    Engine::Ref<Engine::Transform> m_LookAtAnchor;
    Engine::Ref<AssetVisual> m_AssetVisual;

    Engine::Vector3 m_ManualMoveDestination;
    bool m_NavigateFromBehaviour = false;
    bool m_HasInitialized = false;
    bool m_HasCleanedUp = false;
    bool m_IsDeactivated = true;
    CharacterProperties m_CharacterProperties;
    Engine::Ref<CharacterService> m_CharacterService;
    Engine::Ref<SandboxCameraService> m_SandboxCameraService;
    bool m_HasSandboxCameraService = false;
    Tamsel::Event<> m_OnInitialized;
    bool m_ForceCharacterIsBusy = false;
};

/// A character that initialises itself when it wakes and updates itself every frame.
class SpawnableCharacter : public Character {
protected:
    void Awake() override;
    void Update() override;
};

}  // namespace KOVA::Characters
