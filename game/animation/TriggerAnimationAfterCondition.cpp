/*
 * Looks up the current character when the animator state is entered, then polls its speed
 * controller on every update of that state and sets a trigger while the movement matches the
 * flags. The character is resolved only on entry, so a change of current character is picked up at
 * the next entry.
 */
#include "game/animation/TriggerAnimationAfterCondition.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Animation {

void TriggerAnimationAfterCondition::OnStateEnter(Engine::Animator& /*animator*/,
                                                  const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    CharacterService* service = Locator::Get<CharacterService>();
    m_Character = service != nullptr ? service->CurrentCharacter() : nullptr;
}

void TriggerAnimationAfterCondition::OnStateUpdate(Engine::Animator& animator,
                                                   const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    // Master switch: when it is off, the start and stop flags have no effect.
    if (!m_TriggerOnCharacterCondition) return;
    Character* character = m_Character.get();
    CharacterSpeedController* speed =
        character != nullptr ? character->GetCharacterController<CharacterSpeedController>() : nullptr;
    if (speed == nullptr) return;
    const bool moving = speed->IsCharacterMoving();
    // This tests the present state, not a change. With only the stop flag on, a character already
    // at rest sets the trigger on the first update. With both flags on, every update that reaches
    // this line sets it.
    if ((m_TriggerOnCharacterStartMoving && moving) || (m_TriggerOnCharacterStopMoving && !moving))
        animator.SetTrigger(m_TriggerKey);
}

void TriggerAnimationAfterCondition::DescribeFields(Engine::FieldTable<TriggerAnimationAfterCondition>& f) {
    f.Field("m_TriggerKey", &TriggerAnimationAfterCondition::m_TriggerKey);
    f.Field("m_TriggerOnCharacterCondition", &TriggerAnimationAfterCondition::m_TriggerOnCharacterCondition);
    f.Field("m_TriggerOnCharacterStartMoving", &TriggerAnimationAfterCondition::m_TriggerOnCharacterStartMoving);
    f.Field("m_TriggerOnCharacterStopMoving", &TriggerAnimationAfterCondition::m_TriggerOnCharacterStopMoving);
}

}  // namespace KOVA::Animation
