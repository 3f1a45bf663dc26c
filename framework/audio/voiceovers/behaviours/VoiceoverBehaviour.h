// A scene component that plays one voice-over resource, for scene events
// bound to it.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Audio::Voiceovers::Assets {
class VoiceoverResource;
}

namespace Tamsel::Audio::Voiceovers::Behaviours {

class VoiceoverBehaviour : public Engine::Behaviour {
public:
    const std::shared_ptr<Assets::VoiceoverResource>& Resource() const { return m_Resource; }
    void SetResource(std::shared_ptr<Assets::VoiceoverResource> resource) { m_Resource = std::move(resource); }

    /// Plays the resource, when there is a voice-over manager and a resource,
    /// with no callbacks, no audio source and no locale override.
    void Play();

    static void DescribeFields(Engine::FieldTable<VoiceoverBehaviour>& f);

private:
    std::shared_ptr<Assets::VoiceoverResource> m_Resource;
};

}  // namespace Tamsel::Audio::Voiceovers::Behaviours
