// Fires, resets or tunes an animation event of a truck (the zone-triggering
// one, a named one or the current one) and reacts to the event's end: it may
// end its state and fire another behaviour then. A state that ends before
// the animation does drops the end call.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class CharacterAnimationBehaviour : public WorldObjectBehavior {
public:
    static constexpr std::string_view LOG_TAG = "WorldObjects";
    static constexpr std::string_view NO_EVENT = "NONE";

    void SetTriggerOnActivate(bool value) { _triggerOnActivate = value; }
    void SetTriggerOnDeactivate(bool value) { _triggerOnDeactivate = value; }
    void SetUseCasterCharacter(bool value) { _useCasterCharacter = value; }
    void SetUseDeactivatedCharacter(bool value, Characters::eCharacterName name) {
        _useDeactivatedCharacter = value;
        _deactivatedCharacterName = name;
    }
    void SetEndStateOnAnimationEnded(bool value) { _endStateOnAnimationEnded = value; }
    void SetBehaviourToTriggerOnAnimationEnded(WorldObjectBehavior* behaviour) {
        _behaviourToTriggerOnAnimationEnded = behaviour;
    }
    void SetAnimationEvent(std::string animationEvent, bool trigger = true, bool reset = false) {
        _animationEvent = std::move(animationEvent);
        _triggerSelectedAnimationEvent = trigger;
        _resetSelectedAnimationEvent = reset;
    }
    void SetUpdateAnimationRunners(bool set, bool status) {
        _setUpdateAnimationRunners = set;
        _updateAnimationRunnersStatus = status;
    }
    void SetIntParameter(bool change, std::string name, int value) {
        _changeIntParameter = change;
        _intParameterName = std::move(name);
        _newIntParameterValue = value;
    }
    void SetFloatParameter(bool change, std::string name, float value) {
        _changeFloatParameter = change;
        _floatParameterName = std::move(name);
        _newFloatParameterValue = value;
    }

    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;
    /// The event names an animation event.
    void AuthoringProblems(std::vector<std::string>& problems) const override;
    /// The event's end: the state may end, then the follow-up fires.
    virtual void OnAnimationEnded();

    static void DescribeFields(Engine::FieldTable<CharacterAnimationBehaviour>& fields);

private:
    /// The truck the behaviour acts on, or null (a named truck not loaded is logged).
    Characters::Character* TriggeringCharacter() const;

    bool _triggerOnActivate = true;
    bool _triggerOnDeactivate = false;
    bool _useCasterCharacter = false;
    bool _useDeactivatedCharacter = false;
    Characters::eCharacterName _deactivatedCharacterName = Characters::eCharacterName::NONE;
    bool _endStateOnAnimationEnded = false;
    Engine::Ref<WorldObjectBehavior> _behaviourToTriggerOnAnimationEnded;
    std::string _animationEvent{NO_EVENT};
    bool _triggerSelectedAnimationEvent = true;
    bool _resetSelectedAnimationEvent = false;
    bool _setUpdateAnimationRunners = false;
    bool _updateAnimationRunnersStatus = true;
    bool _changeIntParameter = false;
    std::string _intParameterName;
    int _newIntParameterValue = 0;
    bool _changeFloatParameter = false;
    std::string _floatParameterName;
    float _newFloatParameterValue = 0.0f;
};

}  // namespace KOVA::WorldObjects
