/*
 * Exposes a listener and its priority as content fields, and on waking looks for the listener on
 * its own object if none was linked.
 */
#include "game/audio/AudioListenerHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void AudioListenerHandler::DescribeFields(Engine::FieldTable<AudioListenerHandler>& f) {
    f.Field("m_Priority", &AudioListenerHandler::m_Priority);
    f.Field("m_AudioListener", &AudioListenerHandler::m_AudioListener);
}

void AudioListenerHandler::Awake() {
    if (!m_AudioListener) m_AudioListener = GetComponent<Engine::AudioListener>();
}

}  // namespace Tamsel::Racing
