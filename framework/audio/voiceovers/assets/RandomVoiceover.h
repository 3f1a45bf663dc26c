// A set of lines of which one, drawn at random, plays each time. In
// `Exhaustive` mode every item plays once in random order and then none
// until the set is reset; `PreviousExcluded` goes through all items in
// random order, starts over when all were played and never repeats the item
// just played; `PreviousIncluded` draws from all items every time. In
// `Individual` disable mode each item is blocked on its own for its own
// disable duration; otherwise the set's disable duration blocks the set.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/EnumNames.h"
#include "framework/audio/voiceovers/assets/VoiceoverResourceCollection.h"

namespace Tamsel::Audio::Voiceovers::Assets {

#define TAMSEL_VOICEOVER_DISABLE_DURATION_MODE(X) X(Default, 0) X(All, 0) X(Individual, 1)
ENGINE_ENUM(DisableDurationMode, int, TAMSEL_VOICEOVER_DISABLE_DURATION_MODE)

#define TAMSEL_RANDOM_VOICEOVER_MODE(X) X(Default, 0) X(Exhaustive, 0) X(PreviousExcluded, 1) X(PreviousIncluded, 2)
ENGINE_ENUM(RandomVoiceoverMode, int, TAMSEL_RANDOM_VOICEOVER_MODE)

class RandomVoiceover : public VoiceoverResourceCollection {
public:
    DisableDurationMode DisableMode() const { return m_DisableMode; }
    void SetDisableMode(DisableDurationMode mode) { m_DisableMode = mode; }
    RandomVoiceoverMode RandomMode() const { return m_RandomMode; }
    void SetRandomMode(RandomVoiceoverMode mode) { m_RandomMode = mode; }

    /// In `Individual` mode, the current item's (0 without one).
    float DisableDuration() const override;

    /// Draws the next item (see the header); null, leaving the current item, when the pool is empty.
    std::shared_ptr<VoiceoverResource> GetNextVoiceover() override;
    /// The item played before the current one.
    std::shared_ptr<VoiceoverResource> GetPreviousVoiceover() override { return _previousVoiceover; }
    /// The items still to draw from.
    const ResourceList& RandomPool() const { return _randomPool; }

    void Reset() override;
    void OnStarted() override;
    void OnEnded() override;
    void OnEnable() override;
    std::size_t HashCode() const override;

    static void DescribeFields(Engine::FieldTable<RandomVoiceover>& f);

protected:
    std::shared_ptr<Engine::AudioClip> GetAudioClip() override;
    bool EqualsOwnSettings(const VoiceoverResource& other) const override;

private:
    void FillPool();
    void RemoveFromPool(const std::shared_ptr<VoiceoverResource>& item);

    DisableDurationMode m_DisableMode = DisableDurationMode::Default;
    RandomVoiceoverMode m_RandomMode = RandomVoiceoverMode::Default;
    ResourceList _randomPool;                               // the items still to draw from
    std::shared_ptr<VoiceoverResource> _previousVoiceover;  // the item played before the current one
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
