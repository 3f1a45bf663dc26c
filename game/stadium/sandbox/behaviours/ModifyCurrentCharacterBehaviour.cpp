/*
 * Applies a set of optional changes to the current truck in one trigger: state, movement, touch
 * handling, agent, parent, visual orientation and speed. The service, the truck and the two
 * controllers are looked up anew at the trigger, held as references and released in CleanUp. The
 * changes run in a fixed order, each behind its own flag, and one whose controller or handler is
 * missing is skipped while the rest go on.
 */
#include "game/stadium/sandbox/behaviours/ModifyCurrentCharacterBehaviour.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterTouchHandler.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::WorldObjects {

void ModifyCurrentCharacterBehaviour::DescribeFields(Engine::FieldTable<ModifyCurrentCharacterBehaviour>& fields) {
    using B = ModifyCurrentCharacterBehaviour;
    fields.Field("m_SetCharacterState", &B::m_SetCharacterState);
    fields.Field("m_CharacterStateID", &B::m_CharacterStateID);
    fields.Field("m_SetIsHandlingTouches", &B::m_SetIsHandlingTouches);
    fields.Field("m_IsHandlingTouches", &B::m_IsHandlingTouches);
    fields.Field("m_SetAgentEnabled", &B::m_SetAgentEnabled);
    fields.Field("m_AgentEnabled", &B::m_AgentEnabled);
    fields.Field("m_ForceRestartAgent", &B::m_ForceRestartAgent);
    fields.Field("m_StopMovement", &B::m_StopMovement);
    fields.Field("m_ResetCharacterAnchor", &B::m_ResetCharacterAnchor);
    fields.Field("m_ResetLocalTransformOrientation", &B::m_ResetLocalTransformOrientation);
    fields.Field("m_ChangeCharacterSpeed", &B::m_ChangeCharacterSpeed);
    fields.Field("m_UseDefaultSpeed", &B::m_UseDefaultSpeed);
    fields.Field("m_NewCharacterSpeed", &B::m_NewCharacterSpeed);
    fields.Field("m_ToggleDisableSpeedChange", &B::m_ToggleDisableSpeedChange);
    fields.Field("m_NewSpeedPercentage", &B::m_NewSpeedPercentage);
}

// The state name is checked only when the switch is asked for, so an unused name raises no
// problem. The cast's result goes into a throwaway pointer, as only its success matters.
void ModifyCurrentCharacterBehaviour::AuthoringProblems(std::vector<std::string>& problems) const {
    const Characters::eCharacterStateID* id = nullptr;
    if (m_SetCharacterState && !Characters::eCharacterStateID::TryCast(m_CharacterStateID, id))
        problems.push_back(Tamsel::Format("the truck state \"{0}\" of {1} names no truck state.", m_CharacterStateID,
                                          gameObject()->name()));
}

void ModifyCurrentCharacterBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    using namespace Characters;
    m_CharacterService = Services::Locator::Get<CharacterService>();
    CharacterService* service = m_CharacterService.get();
    m_CurrentCharacter = service != nullptr ? service->CurrentCharacter() : nullptr;
    Character* character = m_CurrentCharacter.get();
    // No service also ends here, since the truck is then null; past this point both are set.
    if (character == nullptr) return;
    // Looked up under the same flag that guards its use further down; the speed controller follows
    // the same pattern.
    if (m_ResetLocalTransformOrientation)
        m_CharacterTransformController = character->GetCharacterController<LocalTransformController>();
    if (m_ChangeCharacterSpeed) m_SpeedController = character->GetCharacterController<CharacterSpeedController>();

    if (m_SetCharacterState)
        if (CharacterContext* context = character->GetCharacterContext()) {
            // A valid state name may still be missing from this truck's context, so it is looked
            // up first. If absent, the truck keeps its state, the error is logged and the
            // remaining changes still apply.
            if (context->GetState(m_CharacterStateID) != nullptr)
                context->SetState(m_CharacterStateID);
            else
                Tamsel::Debugging::Detamsel::LogErrorFormat(
                    LOG_TAG, this,
                    "[ModifyCurrentCharacterBehaviour] {0}: no truck state \"{1}\"; the switch is skipped.",
                    gameObject()->name(), m_CharacterStateID);
        }
    if (m_StopMovement) character->StopMovement(false);
    if (m_SetIsHandlingTouches)
        if (CharacterTouchHandler* handler = character->TouchHandler())
            handler->SetIsHandlingTouch(m_IsHandlingTouches, false, std::nullopt);
    if (m_SetAgentEnabled)
        if (auto* navigation = character->GetCharacterController<NavigationController>()) {
            // A forced restart takes the place of the enabled value, so m_AgentEnabled is then
            // ignored. Both need m_SetAgentEnabled: the restart flag does nothing alone.
            if (m_ForceRestartAgent)
                navigation->RestartNavAgent();
            else
                navigation->EnableNavAgent(m_AgentEnabled);
        }
    if (m_ResetCharacterAnchor) character->transform()->SetParent(service->CharactersAnchor(), true);
    // Comes after the reparenting above, so the orientation is snapped with the truck already
    // under its final parent.
    if (m_ResetLocalTransformOrientation)
        if (LocalTransformController* body = m_CharacterTransformController.get()) body->SnapVisualOrientation();
    if (m_ChangeCharacterSpeed)
        if (CharacterSpeedController* speed = m_SpeedController.get()) {
            // The default speed wins over both the new speed and the percentage.
            if (m_UseDefaultSpeed) {
                speed->SetToDefaultSpeed(m_ToggleDisableSpeedChange);
            } else {
                // A positive speed is taken as it is; zero or less falls back to a share of the
                // default. The percentage is a plain factor: with a default of 4 and 0.5 the new
                // speed is 2, while 50 would give 200.
                const float newSpeed =
                    m_NewCharacterSpeed > 0.0f ? m_NewCharacterSpeed : speed->DefaultSpeed() * m_NewSpeedPercentage;
                speed->SetCurrentSpeed(newSpeed, m_ToggleDisableSpeedChange);
            }
        }
}

// Only the references are dropped; the changes made to the truck are not undone here.
void ModifyCurrentCharacterBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    m_CharacterService.reset();
    m_CurrentCharacter.reset();
    m_CharacterTransformController.reset();
    m_SpeedController.reset();
}

}  // namespace KOVA::WorldObjects
