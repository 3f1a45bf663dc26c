/*
 * Redirects the inherited move from the world object to the current truck. The trigger prepares
 * everything first (the back-out target, the stopped agent, the transform to move) and only then
 * lets the base class start the move. OnMoveDone undoes the preparation by restarting the agent
 * and clearing the override.
 */
#include "game/stadium/sandbox/behaviours/CharacterMoveToBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace RXN::WorldObjects {

namespace {

KOVA::Characters::Character* CurrentTruck() {
    const auto* service = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    return service != nullptr ? service->CurrentCharacter() : nullptr;
}

}  // namespace

void CharacterMoveToBehaviour::DescribeFields(Engine::FieldTable<CharacterMoveToBehaviour>& fields) {
    fields.Field("_handleAgent", &CharacterMoveToBehaviour::_handleAgent);
    fields.Field("_backOut", &CharacterMoveToBehaviour::_backOut);
    fields.Field("_backOutDistance", &CharacterMoveToBehaviour::_backOutDistance);
}

void CharacterMoveToBehaviour::TriggerBehavior() {
    // The truck moves, not the object.
    SetMoveWorldObject(false);
    KOVA::Characters::Character* character = CurrentTruck();
    // Returns before the base trigger, so without a current truck no move is started.
    if (character == nullptr) return;
    auto* navigation = character->GetCharacterController<KOVA::Characters::NavigationController>();
    if (_backOut)
        if (Engine::Transform* target = MoveToTransform()) {
            // Taken before Stop is called below, while the truck's own motion still tells which
            // way it came.
            const Engine::Vector3 velocity = navigation != nullptr ? navigation->Velocity() : Engine::Vector3::zero;
            const Engine::Vector3 back = velocity.magnitude() > MIN_BACK_OUT_SPEED
                                             ? velocity.normalized() * _backOutDistance
                                             : Engine::Vector3::zero;
            // The target is placed behind the truck, against its motion. With velocity (3, 0, 4)
            // and distance 3 the direction is (0.6, 0, 0.8), so the target lies at the position
            // minus (1.8, 0, 2.4). A truck that stands still, or has no navigation, gets the
            // target at its own position.
            target->setPosition(character->transform()->position() - back);
        }
    if (_handleAgent && navigation != nullptr) {
        navigation->Stop();
        navigation->EnableNavAgent(false);
    }
    // Has to be set before the base trigger, which starts the move.
    SetOverrideTransformToMove(character->transform());
    MoveToBehaviour::TriggerBehavior();
}

// The truck is looked up again rather than remembered from the trigger, so it may be gone by now;
// the override is cleared in any case.
void CharacterMoveToBehaviour::OnMoveDone() {
    MoveToBehaviour::OnMoveDone();
    if (_handleAgent)
        if (KOVA::Characters::Character* character = CurrentTruck())
            if (auto* navigation = character->GetCharacterController<KOVA::Characters::NavigationController>())
                navigation->RestartNavAgent();
    SetOverrideTransformToMove(nullptr);
}

}  // namespace RXN::WorldObjects
