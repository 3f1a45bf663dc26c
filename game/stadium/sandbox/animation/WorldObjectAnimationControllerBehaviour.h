// Drives a world object's animation controller from a state: on trigger it
// fires an animator trigger and sets parameters; while its state runs it
// listens to the controller, and ends the state, or triggers other
// behaviours, when the animation enters or leaves a named animator state or
// passes a named progression point. Callbacks raised while another state
// runs are not heard, so an animation ends only the state that started it.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class AnimationController;

class WorldObjectAnimationControllerBehaviour : public WorldObjectBehavior {
public:
    /// A behaviour to trigger when a progression callback of this id arrives.
    struct sProgressionReachedToTriggerBehaviour {
        std::string CallbackID;
        Engine::Ref<WorldObjectBehavior> Behaviour;

        static void DescribeFields(Engine::FieldTable<sProgressionReachedToTriggerBehaviour>& fields);
    };

    static constexpr std::string_view NO_CONTROLLER_ERROR = "No animation controller for WO Anim Controller Behaviour";

    // Scene data set by code (tests and tools).
    AnimationController* GetAnimationController() const { return m_AnimationController.get(); }
    void SetAnimationController(AnimationController* controller) { m_AnimationController = controller; }
    void SetInitializeAndCleanupController(bool value) { m_InitializeAndCleanupController = value; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetTriggerOnDeactivate(bool value) { m_TriggerOnDeactivate = value; }
    void SetTriggerName(std::string name) { m_TriggerName = std::move(name); }
    void SetEndOnStateEntered(std::string stateID) {
        m_TriggerEndOnStateEntered = true;
        m_StateEnteredTriggerEndStateID = std::move(stateID);
    }
    void SetEndOnStateExited(std::string stateID) {
        m_TriggerEndOnStateExited = true;
        m_StateExitedTriggerEndStateID = std::move(stateID);
    }
    void SetEndOnProgressionReached(std::string callbackID) {
        m_TriggerEndOnProgressionReached = true;
        m_ProgressionReachedTriggerEndCallbackID = std::move(callbackID);
    }
    void AddCustomProgressionTrigger(std::string callbackID, WorldObjectBehavior* behaviour) {
        m_CustomProgressionReachedTriggers.push_back({std::move(callbackID), behaviour});
    }
    void SetFloatParameter(std::string name, float value) {
        m_SetFloat = true;
        m_FloatName = std::move(name);
        m_FloatValue = value;
    }
    void SetRandomFloatParameter(std::string name, Engine::Vector2 range) {
        m_SetFloat = true;
        m_SetFloatRandomly = true;
        m_FloatName = std::move(name);
        m_RandomFloatRange = range;
    }
    void SetIntParameter(std::string name, int value) {
        m_SetInt = true;
        m_IntName = std::move(name);
        m_IntValue = value;
    }

    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    /// Listens to the controller, then triggers when so set.
    void ActivateBehavior() override;
    /// Triggers when so set, then stops listening.
    void DeactivateBehavior() override;
    void TriggerBehavior() override;

    virtual void OnAnimationStateEntered(const std::string& id);
    virtual void OnAnimationStateExited(const std::string& id);
    virtual void OnProgressionReached(const std::string& stateID, const std::string& callbackID, float currentProgress);

    static void DescribeFields(Engine::FieldTable<WorldObjectAnimationControllerBehaviour>& fields);

private:
    /// The controller, or null after logging the error.
    AnimationController* RequireController() const;
    void EndCurrentState() const;

    Engine::Ref<AnimationController> m_AnimationController;
    bool m_InitializeAndCleanupController = true;
    bool m_TriggerOnActivate = true;
    bool m_TriggerOnDeactivate = false;
    std::string m_TriggerName;
    bool m_TriggerEndOnStateEntered = false;
    std::string m_StateEnteredTriggerEndStateID;
    bool m_TriggerEndOnStateExited = false;
    std::string m_StateExitedTriggerEndStateID;
    bool m_TriggerEndOnProgressionReached = false;
    std::string m_ProgressionReachedTriggerEndCallbackID;
    std::vector<sProgressionReachedToTriggerBehaviour> m_CustomProgressionReachedTriggers;
    bool m_SetFloat = false;
    std::string m_FloatName;
    float m_FloatValue = 0.0f;
    bool m_SetFloatRandomly = false;
    Engine::Vector2 m_RandomFloatRange;
    bool m_SetInt = false;
    std::string m_IntName;
    int m_IntValue = 0;
};

}  // namespace KOVA::WorldObjects
