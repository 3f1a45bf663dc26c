// Marks a scene object's audio listener with a priority. Of every marked
// listener whose object is active, the one with the highest priority is the
// only one enabled; the listener manager decides at the end of each frame
// and whenever a marker starts or goes.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing::Audio {

class RXAudioListener : public Engine::Behaviour {
public:
    int Priority() const { return m_Priority; }
    /// Changes the priority and lets the manager decide again.
    void SetPriority(int priority);
    Engine::AudioListener* AudioListener() const { return m_AudioListner.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<RXAudioListener>& f);

private:
    int m_Priority = 0;                                 // higher wins
    Engine::Ref<Engine::AudioListener> m_AudioListner;  // the listener on the same object
};

}  // namespace Tamsel::Racing::Audio
