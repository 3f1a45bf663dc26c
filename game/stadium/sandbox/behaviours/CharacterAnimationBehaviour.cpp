/*
 * Picks one character, finds its animation controller and applies the authored changes to it: an
 * event to trigger or reset, the animation runners' status, and an int and a float parameter.
 * Triggering an event also registers an end call, which comes back through OnAnimationEnded and
 * may end the state and fire a follow-up behaviour. Deactivation clears the callbacks of that
 * event again, so the trigger and the deactivation both look the character up through
 * TriggeringCharacter.
 */
#include "game/stadium/sandbox/behaviours/CharacterAnimationBehaviour.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/eAnimationEvent.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

void CharacterAnimationBehaviour::DescribeFields(Engine::FieldTable<CharacterAnimationBehaviour>& fields) {
    using B = CharacterAnimationBehaviour;
    fields.Field("_triggerOnActivate", &B::_triggerOnActivate);
    fields.Field("_triggerOnDeactivate", &B::_triggerOnDeactivate);
    fields.Field("_useCasterCharacter", &B::_useCasterCharacter);
    fields.Field("_useDeactivatedCharacter", &B::_useDeactivatedCharacter);
    fields.Field("_deactivatedCharacterName", &B::_deactivatedCharacterName);
    fields.Field("_endStateOnAnimationEnded", &B::_endStateOnAnimationEnded);
    fields.Field("_behaviourToTriggerOnAnimationEnded", &B::_behaviourToTriggerOnAnimationEnded);
    fields.Field("_animationEvent", &B::_animationEvent);
    fields.Field("_triggerSelectedAnimationEvent", &B::_triggerSelectedAnimationEvent);
    fields.Field("_resetSelectedAnimationEvent", &B::_resetSelectedAnimationEvent);
    fields.Field("_setUpdateAnimationRunners", &B::_setUpdateAnimationRunners);
    fields.Field("_updateAnimationRunnersStatus", &B::_updateAnimationRunnersStatus);
    fields.Field("_changeIntParameter", &B::_changeIntParameter);
    fields.Field("_intParameterName", &B::_intParameterName);
    fields.Field("_newIntParameterValue", &B::_newIntParameterValue);
    fields.Field("_changeFloatParameter", &B::_changeFloatParameter);
    fields.Field("_floatParameterName", &B::_floatParameterName);
    fields.Field("_newFloatParameterValue", &B::_newFloatParameterValue);
}

void CharacterAnimationBehaviour::AuthoringProblems(std::vector<std::string>& problems) const {
    if (Characters::Animation::eAnimationEvent::Find(_animationEvent) == nullptr)
        problems.push_back(Tamsel::Format("the animation event \"{0}\" of {1} names no animation event.",
                                          _animationEvent, gameObject()->name()));
}

// Chooses in order: the zone's character, the named one, then the current one. The lookup is made
// afresh at each call and nothing is cached, so two calls can give different characters. Callers
// must expect null.
Characters::Character* CharacterAnimationBehaviour::TriggeringCharacter() const {
    const auto* service = Services::Locator::Get<Characters::CharacterService>();
    // Without the service neither a named nor a current character can be looked up, so the zone's
    // is used even when the caster flag is off.
    if (_useCasterCharacter || service == nullptr) return ZoneTriggeringCharacter();
    // The flag alone is not enough: with the name left at NONE the choice falls through to the
    // current character.
    if (_useDeactivatedCharacter && _deactivatedCharacterName != Characters::eCharacterName::NONE) {
        Characters::Character* named = service->GetCharacter(_deactivatedCharacterName);
        if (named == nullptr)
            Tamsel::Debugging::Detamsel::LogErrorFormat(LOG_TAG, this, "Character not loaded {0}",
                                                        Characters::CharacterNameOf(_deactivatedCharacterName));
        // A named character that is not loaded gives null, not the current one, so the behaviour
        // never acts on a different truck than the one named.
        return named;
    }
    return service->CurrentCharacter();
}

void CharacterAnimationBehaviour::ActivateBehavior() {
    if (_triggerOnActivate) TriggerBehavior();
}

void CharacterAnimationBehaviour::DeactivateBehavior() {
    if (_triggerOnDeactivate) TriggerBehavior();
    // With no event chosen there are no event callbacks to clear, and the character need not be
    // looked up.
    if (_animationEvent == NO_EVENT) return;
    if (Characters::Character* character = TriggeringCharacter())
        if (auto* animation = character->GetCharacterController<Characters::CharacterAnimationController>())
            animation->ClearAnimationEventCallbacks(_animationEvent);
}

void CharacterAnimationBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    Characters::Character* character = TriggeringCharacter();
    auto* animation =
        character != nullptr ? character->GetCharacterController<Characters::CharacterAnimationController>() : nullptr;
    // Without a character or its animation controller nothing below applies, the parameters
    // included; only the base trigger has run.
    if (animation == nullptr) return;
    if (_animationEvent != NO_EVENT) {
        // Trigger wins over reset: with both flags set the event is triggered and the reset is not
        // reached. With neither set the event is left alone.
        if (_triggerSelectedAnimationEvent) {
            // The end call holds the behaviour weakly: a behaviour gone by then hears nothing.
            Engine::Ref<CharacterAnimationBehaviour> self(this);
            animation->TriggerAnimationEvent(
                _animationEvent,
                [self] {
                    if (CharacterAnimationBehaviour* behaviour = self.get()) behaviour->OnAnimationEnded();
                },
                nullptr);
        } else if (_resetSelectedAnimationEvent) {
            animation->ResetAnimationEvent(_animationEvent);
        }
    }
    // These three stand outside the event check, so a behaviour whose event is NO_EVENT can still
    // be used just to set the runners or a parameter.
    if (_setUpdateAnimationRunners) animation->SetUpdateAnimationRunners(_updateAnimationRunnersStatus);
    if (_changeIntParameter) animation->SetAnimatorInt(_intParameterName, _newIntParameterValue);
    if (_changeFloatParameter) animation->SetAnimatorFloat(_floatParameterName, _newFloatParameterValue);
}

// The two reactions are independent: the follow-up fires even when the state is not to be ended or
// there is no world object. It is triggered directly, so a follow-up's own activate and deactivate
// flags play no part.
void CharacterAnimationBehaviour::OnAnimationEnded() {
    if (_endStateOnAnimationEnded)
        if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
    if (WorldObjectBehavior* behaviour = _behaviourToTriggerOnAnimationEnded.get()) behaviour->TriggerBehavior();
}

}  // namespace KOVA::WorldObjects
