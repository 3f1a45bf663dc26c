/*
 * Hands the component's resource to the voice-over manager when a scene event calls Play, and does
 * nothing if either is missing.
 */
#include "framework/audio/voiceovers/behaviours/VoiceoverBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/audio/voiceovers/assets/VoiceoverResource.h"

namespace Tamsel::Audio::Voiceovers::Behaviours {

void VoiceoverBehaviour::Play() {
    // Asked before Instance, so an event that finds no manager ends here.
    if (m_Resource == nullptr || VoiceoverManager::IsInstanceNull()) return;
    if (VoiceoverManager* manager = VoiceoverManager::Instance()) manager->Play(m_Resource);
}

void VoiceoverBehaviour::DescribeFields(Engine::FieldTable<VoiceoverBehaviour>& f) {
    f.Field("_resource", &VoiceoverBehaviour::m_Resource);
}

}  // namespace Tamsel::Audio::Voiceovers::Behaviours
