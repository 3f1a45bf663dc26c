// A priority beside an engine audio listener, which the camera services set
// when they switch the listener of a camera on (4) or off (1).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class AudioListenerHandler : public Engine::Behaviour {
public:
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    /// The listener on the same object (looked up when none was set).
    Engine::AudioListener* AudioListener() const { return m_AudioListener.get(); }

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<AudioListenerHandler>& f);

private:
    int m_Priority = 0;
    Engine::Ref<Engine::AudioListener> m_AudioListener;
};

}  // namespace Tamsel::Racing
