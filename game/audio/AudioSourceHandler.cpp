/*
 * Wraps one audio source so that it can be reused for different sounds. Awake records the source's
 * settings, ApplyAudioSourceData overwrites them for a sound, and ResetHandler restores the
 * recorded ones. Awake must therefore run before the first apply, or the defaults would not be the
 * source's own.
 */
#include "game/audio/AudioSourceHandler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/AudioHandlerPlacement.h"

namespace Tamsel::Racing {

namespace {

// The settings of a 3D sound, in the order the handlers apply them.
void ApplyHandlerSourceSettings(Engine::AudioSource& source, const AudioSourceData& data) {
    source.setLoop(data.m_IsLooping);
    source.setVolume(data.m_Volume);
    source.setRolloffMode(data.m_VolumeRolloffMode);
    source.setMinDistance(data.m_MinDistance);
    source.setMaxDistance(data.m_MaxDistance);
    source.setSpatialBlend(data.m_SpatialBlend);
}

}  // namespace

void AudioSourceHandler::DescribeFields(Engine::FieldTable<AudioSourceHandler>& f) {
    f.Field("m_AudioSource", &AudioSourceHandler::m_AudioSource);
}

void AudioSourceHandler::Awake() {
    if (!m_AudioSource) m_AudioSource = GetComponent<Engine::AudioSource>();
    // The values follow the constructor's order, which differs from the member order: rolloff
    // comes last. Spread is not captured.
    if (const Engine::AudioSource* source = m_AudioSource.get())
        m_DefaultAudioSourceData = {source->loop(),        source->volume(),      source->spatialBlend(),
                                    source->minDistance(), source->maxDistance(), source->rolloffMode()};
}

void AudioSourceHandler::OnDestroy() { m_SfxId = nullptr; }

// The mute type in m_SFXType is left as it was, so it carries over to the next use unless set
// again.
void AudioSourceHandler::ResetHandler(Engine::Transform* parentTransform) {
    PlaceAudioHandlerAtOrigin(transform(), parentTransform);
    if (Engine::AudioSource* source = m_AudioSource.get()) {
        source->Stop();
        source->setClip(nullptr);
        ApplyHandlerSourceSettings(*source, m_DefaultAudioSourceData);
    }
    m_SfxId = nullptr;
    m_CurrentAudioSourceData.reset();
}

void AudioSourceHandler::ApplyAudioSourceData(const Racing::AudioSourceData& audioSourceData) {
    m_CurrentAudioSourceData = audioSourceData;
    if (Engine::AudioSource* source = m_AudioSource.get()) ApplyHandlerSourceSettings(*source, audioSourceData);
}

bool AudioSourceHandler::IsPlayingOrPaused() const {
    const Engine::AudioSource* source = m_AudioSource.get();
    // A paused source reports not playing but keeps its sample position: paused at sample 4800
    // gives true, stopped at 0 gives false.
    return source != nullptr && source->clip() != nullptr && (source->isPlaying() || source->timeSamples() > 0);
}

}  // namespace Tamsel::Racing
