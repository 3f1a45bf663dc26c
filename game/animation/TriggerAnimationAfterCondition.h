// An animator state behaviour that sets a trigger while the player's stadium
// character starts or stops moving.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/animation/LoopableStateBehaviour.h"
#include "game/stadium/StadiumCharacters.h"

namespace KOVA::Animation {

/// Sets m_TriggerKey on every update while the current character moves (or
/// stands still), as its flags ask. No loop tracking.
class TriggerAnimationAfterCondition : public LoopableStateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void DescribeFields(Engine::FieldTable<TriggerAnimationAfterCondition>& f);

private:
    std::string m_TriggerKey;
    bool m_TriggerOnCharacterCondition = false;
    bool m_TriggerOnCharacterStartMoving = false;
    bool m_TriggerOnCharacterStopMoving = false;
    Engine::Ref<KOVA::Character> m_Character;  // run time: whose speed controller is read
};

}  // namespace KOVA::Animation
