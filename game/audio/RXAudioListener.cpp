/*
 * Ties a marker to the listener manager for its lifetime: it joins at Start, leaves at OnDestroy
 * and asks for a new decision when its priority changes.
 */
#include "game/audio/RXAudioListener.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/RXAudioListenerManager.h"

namespace Tamsel::Racing::Audio {

void RXAudioListener::DescribeFields(Engine::FieldTable<RXAudioListener>& f) {
    f.Field("m_Priority", &RXAudioListener::m_Priority);
    f.Field("m_AudioListner", &RXAudioListener::m_AudioListner);
}

void RXAudioListener::Awake() {
    // A listener set through the field table is kept.
    if (!m_AudioListner) m_AudioListner = GetComponent<Engine::AudioListener>();
}

void RXAudioListener::Start() { RXAudioListenerManager::Register(this); }

void RXAudioListener::OnDestroy() { RXAudioListenerManager::Unregister(this); }

void RXAudioListener::SetPriority(int priority) {
    m_Priority = priority;
    // Before Start the marker is not in the manager's list, and Start will register it with the
    // new priority anyway.
    if (HasStarted()) RXAudioListenerManager::Refresh(this);
}

}  // namespace Tamsel::Racing::Audio
