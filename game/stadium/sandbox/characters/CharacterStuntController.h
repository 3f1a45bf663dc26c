// The truck's stunts: tween sequences that move, rotate or scale one of the
// truck's transforms (a bounce on landing, a stomp, a wobble) in answer to
// its animation events, reporting the end to the sender.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"

namespace KOVA::Characters {

#define KOVA_ESTUNTTYPE_LIST(X) X(None, 0) X(Position, 1) X(Rotation, 2) X(Scale, 3)
ENGINE_ENUM(eStuntType, int, KOVA_ESTUNTTYPE_LIST)

/// One step of a stunt.
struct TweenData {
    eStuntType StuntType = eStuntType::None;
    bool IsLocal = false;
    Engine::Vector3 VectorValue;  // target position, euler angles or scale
    float LerpTime = 0.0f;        // seconds
    bool Append = false;          // else inserted at InsertTime
    float InsertTime = 0.0f;      // seconds from the start of the sequence
    static void DescribeFields(Engine::FieldTable<TweenData>& f);
};

/// One stunt: the event that starts it, the transform it animates, its steps.
struct StuntData {
    std::string AnimationEvent;
    Engine::Ref<Engine::Transform> StuntTransform;
    Engine::Tweening::Sequence Tween;  // run time
    std::vector<TweenData> Tweens;
    bool PlayCompletely = false;  // a new request waits for the running sequence
    static void DescribeFields(Engine::FieldTable<StuntData>& f);
};

class CharacterStuntController : public BaseCharacterController {
public:
    std::vector<StuntData>& Stunts() { return _stuntData; }

    void Initialize(Character* character) override;
    void CleanUp() override;
    /// The listener of the stunts' events: starts the first stunt of that event.
    void TriggerAnimationEvent(const Animation::eAnimationEvent& animationEvent,
                               CharacterAnimationController::Callback stateEndedCallback,
                               const CharacterAnimationController::ProgressionCallbacks* progressionCallbacks);

    static void DescribeFields(Engine::FieldTable<CharacterStuntController>& fields);

private:
    void StartStunt(StuntData& stunt, CharacterAnimationController::Callback stateEndedCallback);
    CharacterAnimationController::ListenerHandler Listener();

    std::vector<StuntData> _stuntData;
    Engine::Ref<CharacterAnimationController> _characterAnimationController;
};

}  // namespace KOVA::Characters
