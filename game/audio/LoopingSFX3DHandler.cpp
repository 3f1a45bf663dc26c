/*
 * Drives three audio sources as one sound: the setters walk start, loop and end in that order and
 * skip a part that is not set. Awake collects the low-pass filters, and until it has run the
 * filter setters have nothing to act on. ResetHandler readies the carrier for its next user, then
 * ApplyAudioSourceData and the clips set by the caller shape the new sound. The queries read the
 * state straight from the sources, so no separate playing flag has to be kept in step.
 */
#include "game/audio/LoopingSFX3DHandler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/AudioHandlerPlacement.h"

namespace Tamsel::Racing {

namespace {

// A paused source reports that it is not playing but keeps its sample position, so a position
// above 0 still counts as sounding.
bool LoopingPartSounds(const Engine::AudioSource* source) {
    return source != nullptr && source->clip() != nullptr && (source->isPlaying() || source->timeSamples() > 0);
}

}  // namespace

void LoopingSFX3DHandler::DescribeFields(Engine::FieldTable<LoopingSFX3DHandler>& f) {
    f.Field("m_BeginAudioSource", &LoopingSFX3DHandler::m_BeginAudioSource);
    f.Field("m_LoopingAudioSource", &LoopingSFX3DHandler::m_LoopingAudioSource);
    f.Field("m_EndAudioSource", &LoopingSFX3DHandler::m_EndAudioSource);
}

void LoopingSFX3DHandler::Awake() {
    // Emptied first, so a second Awake does not list the same filters twice.
    m_LowPassFilters.clear();
    for (Engine::AudioLowPassFilter* filter : GetComponentsInChildren<Engine::AudioLowPassFilter>(true))
        m_LowPassFilters.emplace_back(filter);
}

void LoopingSFX3DHandler::ResetHandler(Engine::Transform* parentTransform) {
    PlaceAudioHandlerAtOrigin(transform(), parentTransform);
    for (Engine::AudioSource* source : {BeginAudioSource(), LoopingAudioSource(), EndAudioSource()})
        ResetAudioSource(source);
    m_CurrentAudioSourceData.reset();
    SetLoopFlags();
}

void LoopingSFX3DHandler::ResetAudioSource(Engine::AudioSource* source) {
    if (source == nullptr) return;
    // A source on the handler's own object was already placed by ResetHandler. Placing it here
    // would make the handler its own parent.
    if (source->gameObject() != gameObject()) PlaceAudioHandlerAtOrigin(source->transform(), transform());
    source->Stop();
    // Without a clip the part counts as silent in LoopingPartSounds, whatever its sample position.
    source->setClip(nullptr);
    source->setPitch(DEFAULT_PITCH);
    ResetLowPassFilter();
}

void LoopingSFX3DHandler::SetLoopFlags() {
    if (Engine::AudioSource* begin = BeginAudioSource()) begin->setLoop(false);
    if (Engine::AudioSource* loop = LoopingAudioSource()) loop->setLoop(true);
    if (Engine::AudioSource* end = EndAudioSource()) end->setLoop(false);
}

void LoopingSFX3DHandler::ApplyAudioSourceData(const Racing::AudioSourceData& audioSourceData, bool autoSetLoop) {
    m_CurrentAudioSourceData = audioSourceData;
    for (Engine::AudioSource* source : {BeginAudioSource(), LoopingAudioSource(), EndAudioSource()}) {
        if (source == nullptr) continue;
        source->setLoop(audioSourceData.m_IsLooping);
        source->setVolume(audioSourceData.m_Volume);
        source->setRolloffMode(audioSourceData.m_VolumeRolloffMode);
        source->setMinDistance(audioSourceData.m_MinDistance);
        source->setMaxDistance(audioSourceData.m_MaxDistance);
        source->setSpatialBlend(audioSourceData.m_SpatialBlend);
    }
    // Has to follow the loop above, which gives all three parts the same flag. With m_IsLooping
    // true, the parts end as off, on, off here, but stay on, on, on when autoSetLoop is false.
    if (autoSetLoop) SetLoopFlags();
}

void LoopingSFX3DHandler::SetPitch(float pitch) {
    for (Engine::AudioSource* source : {BeginAudioSource(), LoopingAudioSource(), EndAudioSource()})
        if (source != nullptr) source->setPitch(pitch);
}

void LoopingSFX3DHandler::SetLowPassFilter(float value) {
    for (const auto& filter : m_LowPassFilters)
        if (filter) filter->setCutoffFrequency(value);
}

Engine::AudioSource* LoopingSFX3DHandler::CurrentPlayingAudioSource() const {
    for (Engine::AudioSource* source : {BeginAudioSource(), LoopingAudioSource(), EndAudioSource()})
        if (source != nullptr && source->isPlaying()) return source;
    return nullptr;
}

std::string LoopingSFX3DHandler::CurrentAudioClipName() const {
    for (const Engine::AudioSource* source : {BeginAudioSource(), LoopingAudioSource(), EndAudioSource()})
        if (LoopingPartSounds(source)) return source->clip()->name();
    return {};
}

bool LoopingSFX3DHandler::IsLoopingSFXPlayingOrPaused() const {
    // The end part is held to a stricter test than the other two: paused part-way it does not
    // count here, though CurrentAudioClipName would still give its clip name.
    return LoopingPartSounds(BeginAudioSource()) || LoopingPartSounds(LoopingAudioSource()) ||
           IsEndAudioSourcePlaying();
}

bool LoopingSFX3DHandler::IsEndAudioSourcePlaying() const {
    const Engine::AudioSource* end = EndAudioSource();
    return end != nullptr && end->clip() != nullptr && end->isPlaying();
}

}  // namespace Tamsel::Racing
