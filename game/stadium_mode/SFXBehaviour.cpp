/*
 * Plays sounds when a world object's behaviour is activated, deactivated or triggered, as its
 * fields choose. Activation and deactivation both go through TriggerBehavior, which can start a
 * tagged loop and also play one random sound. StopLoop ends the loop by that same tag, so
 * behaviours sharing a tag share one loop.
 */
#include "game/stadium_mode/SFXBehaviour.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "game/audio/RXAudioManager.h"

namespace RXN {

void SFXBehaviour::DescribeFields(Engine::FieldTable<SFXBehaviour>& fields) {
    fields.Field("m_RandomSFXs", &SFXBehaviour::m_RandomSFXs);
    fields.Field("m_PlaySFXOnActivate", &SFXBehaviour::m_PlaySFXOnActivate);
    fields.Field("m_PlaySFXOnDeactivate", &SFXBehaviour::m_PlaySFXOnDeactivate);
    fields.Field("m_Volume", &SFXBehaviour::m_Volume);
    fields.Field("m_UseCooldown", &SFXBehaviour::m_UseCooldown);
    fields.Field("m_CooldownTag", &SFXBehaviour::m_CooldownTag);
    fields.Field("m_CooldownTime", &SFXBehaviour::m_CooldownTime);
    fields.Field("m_LoopSFX", &SFXBehaviour::m_LoopSFX);
    fields.Field("m_SFXTag", &SFXBehaviour::m_SFXTag);
    fields.Field("m_SFXLoopStart", &SFXBehaviour::m_SFXLoopStart);
    fields.Field("m_SFXLoop", &SFXBehaviour::m_SFXLoop);
    fields.Field("m_SFXLoopEnd", &SFXBehaviour::m_SFXLoopEnd);
    fields.Field("m_LoopWithinZone", &SFXBehaviour::m_LoopWithinZone);
    fields.Field("m_StopLoopingSFXOnDeactivate", &SFXBehaviour::m_StopLoopingSFXOnDeactivate);
    fields.Field("m_StopLoopingSFXOnCleanUp", &SFXBehaviour::m_StopLoopingSFXOnCleanUp);
}

void SFXBehaviour::ActivateBehavior() {
    WorldObjectBehavior::ActivateBehavior();
    if (m_PlaySFXOnActivate) TriggerBehavior();
}

void SFXBehaviour::DeactivateBehavior() {
    WorldObjectBehavior::DeactivateBehavior();
    // The trigger runs before the stop, so with both flags set a loop it has just started is ended
    // again by StopLoop.
    if (m_PlaySFXOnDeactivate) TriggerBehavior();
    if (m_StopLoopingSFXOnDeactivate) StopLoop();
}

void SFXBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    if (m_StopLoopingSFXOnCleanUp) StopLoop();
}

void SFXBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    // Testing the tag first keeps repeated triggers from starting the loop a second time.
    if (m_LoopSFX && !audio->IsLoopingSFXPlaying(m_SFXTag))
        audio->PlayLoopingSFX(m_SFXTag, m_SFXLoopStart, m_SFXLoop, m_SFXLoopEnd, m_Volume, false);
    // An empty list ends here, after the loop step, so a behaviour can have a loop alone.
    if (m_RandomSFXs.empty()) return;
    // The index must stay below the size: three keys give Range(0, 3), to pick 0, 1 or 2.
    const std::string& sfx = m_RandomSFXs[Engine::Random::Range(0, static_cast<int>(m_RandomSFXs.size()))];
    Tamsel::Racing::RXAudioManager* game = Tamsel::Racing::RXAudioManager::Instance();
    // The cooldown needs the flag, a tag and the game's audio manager; if one is missing, the
    // sound plays at once with no cooldown.
    if (m_UseCooldown && !m_CooldownTag.empty() && game != nullptr)
        game->PlaySFXWithCooldown(sfx, m_CooldownTag, m_CooldownTime, m_Volume);
    else
        audio->PlaySFX(sfx, false, 0.0f, m_Volume);
}

void SFXBehaviour::StopLoop() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    // Either loop flag permits the stop, though TriggerBehavior starts a loop for m_LoopSFX alone.
    if (audio == nullptr || !(m_LoopWithinZone || m_LoopSFX) || !audio->IsLoopingSFXPlaying(m_SFXTag)) return;
    audio->StopLoopingSFX(m_SFXTag, false);
}

}  // namespace RXN
