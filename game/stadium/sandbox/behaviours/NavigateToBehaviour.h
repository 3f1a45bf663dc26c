// Sends the current truck to its object when the player taps the object,
// when the truck comes within its zone or when another behaviour triggers
// it, shows the destination marker, and reports the arrival (unless the
// truck was sent elsewhere or changed meanwhile). Its touch-activated
// receivers count only once the player chose the object.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchableBehavior.h"

namespace KOVA::WorldObjects {

class NavigateToBehaviour : public WorldObjectTouchableBehavior {
public:
    void SetCanTriggerOnWithinZone(bool value) { m_CanTriggerOnWithinZone = value; }
    void SetForceCharacterIsBusyDuringMovement(bool value) { m_ForceCharacterIsBusyDuringMovement = value; }
    void AddTouchActivatedReceiver(WorldObjectCastReceiver* receiver) {
        m_TouchActivatedReceivers.emplace_back(receiver);
    }
    void SetNavigationVisualPosition(Engine::Transform* position) { m_NavigationVisualPosition = position; }
    void SetNavigationLocationOverride(Engine::Transform* location) { m_NavigationLocationOverride = location; }
    void SetBehaviourToTriggerOnWithinZone(WorldObjectBehavior* behaviour) {
        m_BehaviourToTriggerOnWithinZone = behaviour;
    }
    void SetBehaviourToTriggerOnArrival(WorldObjectBehavior* behaviour) { m_BehaviourToTriggerOnArrival = behaviour; }
    bool IsNavigating() const { return m_CharacterNavigationController.get() != nullptr; }
    bool IsHeadingToThis() const { return m_HeadingToThis; }

    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    void TriggerBehavior() override;
    void OnTouchTapped() override;
    void OnNavigationTouched() override;
    void OnWithinZone(Caster* caster) override;
    void OnCollisionReceived(const CollisionDatas& collisionDatas) override;

    /// Where the truck is sent: the override's position, else this behaviour's.
    virtual Engine::Vector3 NavigateToPosition() const;
    virtual void TryNavigateTo();
    virtual void OnCurrentCharacterChanged(Characters::Character* currentCharacter);

    static void DescribeFields(Engine::FieldTable<NavigateToBehaviour>& fields);

private:
    void OnCharacterMovingElseWhereOrChanging();
    void OnDestinationReached();
    Services::TouchNavigationService::CastReceivers Receivers() const;

    bool m_CanTriggerOnWithinZone = false;
    bool m_ForceCharacterIsBusyDuringMovement = false;
    std::vector<Engine::Ref<WorldObjectCastReceiver>> m_TouchActivatedReceivers;
    Engine::Ref<Engine::Transform> m_NavigationVisualPosition;
    Engine::Ref<Engine::Transform> m_NavigationLocationOverride;
    Engine::Ref<WorldObjectBehavior> m_BehaviourToTriggerOnWithinZone;
    Engine::Ref<WorldObjectBehavior> m_BehaviourToTriggerOnArrival;
    Engine::Ref<Characters::CharacterService> m_CharacterService;
    Engine::Ref<Services::TouchNavigationService> m_TouchNavigationService;
    Engine::Ref<Characters::NavigationController> m_CharacterNavigationController;
    bool m_HeadingToThis = false;
};

}  // namespace KOVA::WorldObjects
