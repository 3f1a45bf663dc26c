/*
 * Starts a voice-over line from several events, all of which end in TryPlay. TryPlay asks its
 * guards in turn: a current truck, the same line already playing, and the stadium's state. Only a
 * line that passes them reaches VOController, which gets a callback for its end. That callback
 * leads to OnVOEnded, which can trigger a further behaviour and so chain lines together.
 */
#include "game/stadium_mode/VOBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/VOController.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/eMonsterTruckStadiumModeID.h"

namespace RXN::WorldObjects {

using KOVA::Characters::Character;
using Tamsel::Racing::VOController;

void VOBehaviour::DescribeFields(Engine::FieldTable<VOBehaviour>& fields) {
    fields.Field("m_PlayOnActivateBehaviour", &VOBehaviour::m_PlayOnActivateBehaviour);
    fields.Field("m_PlayOnDeactivateBehaviour", &VOBehaviour::m_PlayOnDeactivateBehaviour);
    fields.Field("m_PlayOnWithinZone", &VOBehaviour::m_PlayOnWithinZone);
    fields.Field("m_SkipIfSameVOAlreadyPlaying", &VOBehaviour::m_SkipIfSameVOAlreadyPlaying);
    fields.Field("_playInState", &VOBehaviour::_playInState);
    fields.Field("m_VoiceOverToPlay", &VOBehaviour::m_VoiceOverToPlay);
    fields.Field("m_BehaviourToTriggerOnVOEnd", &VOBehaviour::m_BehaviourToTriggerOnVOEnd);
}

namespace {

// Null both without a character service and when the service has no current character.
Character* CurrentCharacter() {
    const auto* characters = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    return characters != nullptr ? characters->CurrentCharacter() : nullptr;
}

}  // namespace

void VOBehaviour::ActivateBehavior() {
    WorldObjectBehavior::ActivateBehavior();
    if (m_PlayOnActivateBehaviour) TryPlay();
}

void VOBehaviour::DeactivateBehavior() {
    WorldObjectBehavior::DeactivateBehavior();
    if (m_PlayOnDeactivateBehaviour) TryPlay();
}

void VOBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    TryPlay();
}

void VOBehaviour::OnWithinZone(Caster* caster) {
    WorldObjectBehavior::OnWithinZone(caster);
    Character* character = caster != nullptr ? caster->GetCharacter() : nullptr;
    // Other trucks entering the zone are ignored; only the current one starts the line.
    if (m_PlayOnWithinZone && character != nullptr && character == CurrentCharacter()) TryPlay(character);
}

void VOBehaviour::TryPlay(Character* character) {
    if (character == nullptr) character = CurrentCharacter();
    // With no truck given and none current, nothing plays, even on a direct trigger.
    if (character == nullptr) return;
    // Both tests are needed: the same key that is no longer playing may start again, and a
    // different line that is playing does not hold this one back.
    if (m_SkipIfSameVOAlreadyPlaying && VOController::CurrentVoiceOver() == m_VoiceOverToPlay &&
        VOController::IsPlaying())
        return;
    // With "PLAY" set and the stadium in "COUNTDOWN" the line is dropped, not saved for later. A
    // stadium without a current state drops it too. If the scene's context is not the stadium's,
    // the condition is not applied and the line plays.
    if (_playInState != eMonsterTruckStadiumModeID::NONE.Value())
        if (const auto* stadium =
                Tamsel::Racing::GameSceneContextWrapperService::SceneContextAs<MonsterTruckStadiumContext>()) {
            const Tamsel::Racing::MachineState* current = stadium->CurrentState();
            if (current == nullptr || current->StateID() != _playInState) return;
        }
    // The line may outlive this behaviour: its end call checks that the behaviour still exists.
    VOController::PlayVoiceOver(
        m_VoiceOverToPlay,
        [self = Engine::Ref<VOBehaviour>(this)](auto*) {
            if (VOBehaviour* behaviour = self.get()) behaviour->OnVOEnded();
        },
        0.0f, "", {}, false);
}

void VOBehaviour::OnVOEnded() {
    // Runs only for a line that TryPlay handed over, so a line refused by a guard does not trigger
    // the next behaviour.
    if (KOVA::WorldObjects::WorldObjectBehavior* next = m_BehaviourToTriggerOnVOEnd.get()) next->TriggerBehavior();
}

}  // namespace RXN::WorldObjects
