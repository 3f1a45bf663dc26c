/*
 * Tells AudioSystem when a listener is enabled or disabled, and counts its destruction as being
 * disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

AudioListener::~AudioListener() { AudioSystem::ListenerDisabled(this); }

void AudioListener::OnEnable() { AudioSystem::ListenerEnabled(this); }

void AudioListener::OnDisable() { AudioSystem::ListenerDisabled(this); }

}  // namespace Engine
