// Changes the current truck in one trigger, each step by its flag and in
// this order: its state, a stop, its touch handling, its agent, its parent
// (back under the trucks' anchor), its body's orientation and its speed.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

// Keeps every step as a flag beside the values that step needs. The flags all default to false, so
// an instance on which nothing was set asks for no change. The setters only store their arguments
// and do not touch the truck, so they can be called in any order before the trigger. The four
// references at the end start out unset and are separate from these settings.
class ModifyCurrentCharacterBehaviour : public WorldObjectBehavior {
public:
    static constexpr std::string_view LOG_TAG = "WorldObjects";

    // The first argument switches the step on; it is not the state itself. With false the id is
    // still stored, but the step stays off.
    void SetCharacterState(bool value, std::string stateID) {
        m_SetCharacterState = value;
        m_CharacterStateID = std::move(stateID);
    }
    // Two booleans with different roles: (true, false) asks for touch handling to be turned off,
    // while (false, false) asks for it to be left as it is.
    void SetIsHandlingTouches(bool set, bool value) {
        m_SetIsHandlingTouches = set;
        m_IsHandlingTouches = value;
    }
    void SetAgentEnabled(bool set, bool enabled, bool forceRestart) {
        m_SetAgentEnabled = set;
        m_AgentEnabled = enabled;
        m_ForceRestartAgent = forceRestart;
    }
    void SetStopMovement(bool value) { m_StopMovement = value; }
    void SetResetCharacterAnchor(bool value) { m_ResetCharacterAnchor = value; }
    void SetResetLocalTransformOrientation(bool value) { m_ResetLocalTransformOrientation = value; }
    // The absolute speed comes before the percentage. Both are floats, so swapped arguments would
    // compile without a warning.
    void SetChangeCharacterSpeed(bool value, bool useDefaultSpeed, float newSpeed, float newSpeedPercentage,
                                 bool toggleDisableSpeedChange) {
        m_ChangeCharacterSpeed = value;
        m_UseDefaultSpeed = useDefaultSpeed;
        m_NewCharacterSpeed = newSpeed;
        m_NewSpeedPercentage = newSpeedPercentage;
        m_ToggleDisableSpeedChange = toggleDisableSpeedChange;
    }

    void TriggerBehavior() override;
    void CleanUp() override;
    /// The state id names a truck state.
    void AuthoringProblems(std::vector<std::string>& problems) const override;

    // Being a static member gives it access to the private fields, whose member pointers the table
    // needs.
    static void DescribeFields(Engine::FieldTable<ModifyCurrentCharacterBehaviour>& fields);

private:
    bool m_SetCharacterState = false;
    std::string m_CharacterStateID;
    bool m_SetIsHandlingTouches = false;
    bool m_IsHandlingTouches = false;
    bool m_SetAgentEnabled = false;
    bool m_AgentEnabled = false;
    bool m_ForceRestartAgent = false;
    bool m_StopMovement = false;
    bool m_ResetCharacterAnchor = false;
    bool m_ResetLocalTransformOrientation = false;
    bool m_ChangeCharacterSpeed = false;
    bool m_UseDefaultSpeed = false;
    float m_NewCharacterSpeed = 0.0f;
    bool m_ToggleDisableSpeedChange = false;
    float m_NewSpeedPercentage = 0.0f;

    Engine::Ref<Characters::CharacterService> m_CharacterService;
    Engine::Ref<Characters::Character> m_CurrentCharacter;
    Engine::Ref<Characters::LocalTransformController> m_CharacterTransformController;
    Engine::Ref<Characters::CharacterSpeedController> m_SpeedController;
};

}  // namespace KOVA::WorldObjects
