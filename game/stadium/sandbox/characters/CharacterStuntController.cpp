/*
 * Plays tween sequences on the truck's transforms when animation events arrive. Initialize
 * registers one listener with the animation controller for each stunt whose event name is known;
 * an event then reaches TriggerAnimationEvent, which picks a stunt and passes the sender's
 * callback to StartStunt. The sequence built there is stored in the stunt, where later requests
 * and CleanUp find it. CleanUp ends the sequences and unregisters the same events, so it has to
 * run while the animation controller can still be reached.
 */
#include "game/stadium/sandbox/characters/CharacterStuntController.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace KOVA::Characters {

using Animation::eAnimationEvent;

// Built afresh on each call from the same object and method, so that unregistering passes the pair
// that was registered.
CharacterAnimationController::ListenerHandler CharacterStuntController::Listener() {
    return {this, &CharacterStuntController::TriggerAnimationEvent};
}

void CharacterStuntController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    _characterAnimationController =
        character != nullptr ? character->GetCharacterController<CharacterAnimationController>() : nullptr;
    CharacterAnimationController* animation = _characterAnimationController.get();
    for (const StuntData& stunt : _stuntData) {
        const eAnimationEvent* value = eAnimationEvent::Find(stunt.AnimationEvent);
        if (value == nullptr) {
            Engine::Debug::LogError(Tamsel::Format("The stunt event \"{0}\" of {1} names no animation event.",
                                                   stunt.AnimationEvent, gameObject()->name()),
                                    this);
            // One bad name costs just that stunt; the rest are still registered.
            continue;
        }
        if (animation != nullptr) animation->RegisterAnimationEventListener(*value, Listener());
    }
}

void CharacterStuntController::CleanUp() {
    BaseCharacterController::CleanUp();
    CharacterAnimationController* animation = _characterAnimationController.get();
    for (StuntData& stunt : _stuntData) {
        // Killed here, whereas StartStunt completes a sequence that it replaces.
        if (stunt.Tween.IsActive()) stunt.Tween.Kill(false);
        stunt.Tween = {};
        if (const eAnimationEvent* value = eAnimationEvent::Find(stunt.AnimationEvent);
            value != nullptr && animation != nullptr)
            animation->UnregisterAnimationEventListener(*value, Listener());
    }
    _characterAnimationController.reset();
}

void CharacterStuntController::TriggerAnimationEvent(
    const eAnimationEvent& animationEvent, CharacterAnimationController::Callback stateEndedCallback,
    const CharacterAnimationController::ProgressionCallbacks* /*progressionCallbacks*/) {
    for (StuntData& stunt : _stuntData) {
        if (stunt.AnimationEvent != animationEvent.Value()) continue;
        // The callback is moved away, so the search has to stop here; a second stunt of the same
        // event would get an empty one.
        StartStunt(stunt, std::move(stateEndedCallback));
        return;
    }
}

void CharacterStuntController::StartStunt(StuntData& stunt, CharacterAnimationController::Callback stateEndedCallback) {
    // The request is dropped, not queued: the running sequence goes on and the new callback is not
    // called.
    if (stunt.PlayCompletely && stunt.Tween.IsActive() && stunt.Tween.IsPlaying()) return;
    Engine::Transform* target = stunt.StuntTransform.get();
    if (target == nullptr) return;
    // Two sequences on one transform would fight over its values, so other stunts' sequences on
    // this target are completed before the new one is built.
    for (StuntData& other : _stuntData) {
        if (&other == &stunt || other.AnimationEvent == stunt.AnimationEvent || other.StuntTransform.get() != target ||
            !other.Tween)
            continue;
        if (other.Tween.IsActive()) other.Tween.Complete();
        other.Tween = {};
    }
    if (stunt.Tween.IsActive()) stunt.Tween.Complete();

    using namespace Engine::Tweening;
    Sequence sequence = Tweens::NewSequence();
    bool first = true;
    for (const TweenData& step : stunt.Tweens) {
        Tween tween;
        switch (step.StuntType) {
            case eStuntType::Position:
                tween = step.IsLocal ? DOLocalMove(target, step.VectorValue, step.LerpTime)
                                     : DOMove(target, step.VectorValue, step.LerpTime);
                break;
            case eStuntType::Rotation:
                tween = step.IsLocal ? DOLocalRotate(target, step.VectorValue, step.LerpTime)
                                     : DORotate(target, step.VectorValue, step.LerpTime);
                break;
            case eStuntType::Scale:
                // Scale has one form, so IsLocal plays no part here.
                tween = DOScale(target, step.VectorValue, step.LerpTime);
                break;
            case eStuntType::None:
                break;
        }
        // A step of type None makes no tween and leaves first as it was, so the next real step
        // still counts as the first.
        if (!tween) continue;
        // The first tween is appended whatever its flag says. Example: a 1 s step, then a 1 s step
        // inserted at 0.5, overlap and end at 1.5, where an appended third step begins.
        if (first || step.Append)
            sequence.Append(tween);
        else
            sequence.Insert(step.InsertTime, tween);
        first = false;
    }
    sequence.OnComplete([callback = std::move(stateEndedCallback)] {
        // The sender may have passed no callback, hence the test.
        if (callback) callback();
    });
    // Kept so that a repeat, another stunt on this transform or CleanUp can end it.
    stunt.Tween = sequence;
}

void TweenData::DescribeFields(Engine::FieldTable<TweenData>& f) {
    f.Field("StuntType", &TweenData::StuntType);
    f.Field("IsLocal", &TweenData::IsLocal);
    f.Field("VectorValue", &TweenData::VectorValue);
    f.Field("LerpTime", &TweenData::LerpTime);
    f.Field("Append", &TweenData::Append);
    f.Field("InsertTime", &TweenData::InsertTime);
}

void StuntData::DescribeFields(Engine::FieldTable<StuntData>& f) {
    f.Field("AnimationEvent", &StuntData::AnimationEvent);
    f.Field("StuntTransform", &StuntData::StuntTransform);
    f.Field("Tweens", &StuntData::Tweens);
    f.Field("PlayCompletely", &StuntData::PlayCompletely);
}

void CharacterStuntController::DescribeFields(Engine::FieldTable<CharacterStuntController>& fields) {
    fields.Field("_stuntData", &CharacterStuntController::_stuntData);
}

}  // namespace KOVA::Characters
