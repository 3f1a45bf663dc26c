// One pooled carrier of a looped 3D sound: the sources of its start, loop
// and end parts (children set on the template) and every low-pass filter
// under it, found when the handler is made. A reset puts pitch and filters
// back to their neutral values, so a handler taken again keeps nothing of the
// sound before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/AudioSourceData.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class LoopingSFX3DHandler : public Engine::Behaviour {
public:
    static constexpr float DEFAULT_PITCH = 1.0f;
    static constexpr float DEFAULT_LOW_PASS_FILTER = 22000.0f;  // Hz: lets everything through

    Engine::AudioSource* BeginAudioSource() const { return m_BeginAudioSource.get(); }
    Engine::AudioSource* LoopingAudioSource() const { return m_LoopingAudioSource.get(); }
    Engine::AudioSource* EndAudioSource() const { return m_EndAudioSource.get(); }
    const std::optional<Racing::AudioSourceData>& AudioSourceData() const { return m_CurrentAudioSourceData; }
    eSfxType SFXType() const { return m_SFXType; }
    void SetSFXType(eSfxType type) { m_SFXType = type; }

    void ResetHandler(Engine::Transform* parentTransform);
    /// The data on all three sources; with `autoSetLoop` the loop flags are then start off, loop on, end off.
    void ApplyAudioSourceData(const Racing::AudioSourceData& audioSourceData, bool autoSetLoop);
    void SetPitch(float pitch);
    void SetLowPassFilter(float value);
    void ResetLowPassFilter() { SetLowPassFilter(DEFAULT_LOW_PASS_FILTER); }

    /// The first of start, loop, end that plays; null when none does.
    Engine::AudioSource* CurrentPlayingAudioSource() const;
    /// The clip name of the first part that plays or stands part-way; "" when none.
    std::string CurrentAudioClipName() const;
    /// The start or loop part plays or stands part-way, or the end part plays.
    bool IsLoopingSFXPlayingOrPaused() const;
    bool IsEndAudioSourcePlaying() const;

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<LoopingSFX3DHandler>& f);

private:
    void ResetAudioSource(Engine::AudioSource* source);
    void SetLoopFlags();

    Engine::Ref<Engine::AudioSource> m_BeginAudioSource;
    Engine::Ref<Engine::AudioSource> m_LoopingAudioSource;
    Engine::Ref<Engine::AudioSource> m_EndAudioSource;
    std::optional<Racing::AudioSourceData> m_CurrentAudioSourceData;
    eSfxType m_SFXType = eSfxType::SFX;
    std::vector<Engine::Ref<Engine::AudioLowPassFilter>> m_LowPassFilters;  // found when the handler is made
};

}  // namespace Tamsel::Racing
