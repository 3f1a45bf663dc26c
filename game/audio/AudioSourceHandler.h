// One pooled source of the game audio manager's one-shot 3D sounds: the
// source, the owner of the sound now playing, and the source's own settings
// captured when the handler is made, which a reset puts back.
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/AudioSourceData.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class AudioSourceHandler : public Engine::Behaviour {
public:
    Engine::AudioSource* AudioSource() const { return m_AudioSource.get(); }
    /// The object that owns the sound now playing (null when free).
    Engine::GameObject* SfxId() const { return m_SfxId.get(); }
    void SetSfxId(Engine::GameObject* owner) { m_SfxId = owner; }
    const std::optional<Racing::AudioSourceData>& AudioSourceData() const { return m_CurrentAudioSourceData; }
    eSfxType SFXType() const { return m_SFXType; }
    void SetSFXType(eSfxType type) { m_SFXType = type; }

    /// Under `parentTransform` at its origin, stopped and cleared, no owner, the captured settings back.
    void ResetHandler(Engine::Transform* parentTransform);
    void ApplyAudioSourceData(const Racing::AudioSourceData& audioSourceData);
    /// A clip is set and it plays or stands part-way.
    bool IsPlayingOrPaused() const;

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<AudioSourceHandler>& f);

private:
    Engine::Ref<Engine::AudioSource> m_AudioSource;  // set on the template
    Engine::Ref<Engine::GameObject> m_SfxId;
    std::optional<Racing::AudioSourceData> m_CurrentAudioSourceData;  // the data applied last
    eSfxType m_SFXType = eSfxType::SFX;
    Racing::AudioSourceData m_DefaultAudioSourceData;  // the source's own settings at creation
};

}  // namespace Tamsel::Racing
