// Lines played one after the other. The sequence's delay adds to its first
// item's; every later item waits its own delay after the item before. Its
// clip and playback duration are the current item's. The voice-over manager
// ends a sequence after its last item, whether it loops or not.
#pragma once

#include <memory>

#include "framework/audio/voiceovers/assets/VoiceoverResourceCollection.h"

namespace Tamsel::Audio::Voiceovers::Assets {

class VoiceoverSequence : public VoiceoverResourceCollection {
public:
    bool IsLooping() const { return _isLooping; }
    void SetIsLooping(bool looping) { _isLooping = looping; }
    int CurrentIndex() const { return _currentIndex; }
    /// An index outside the list changes nothing.
    void SetCurrentIndex(int index);
    /// Moves to the item's index; an item not in the list changes nothing.
    void SetCurrent(std::shared_ptr<VoiceoverResource> item) override;
    void SetCurrentVoiceover(std::shared_ptr<VoiceoverResource> item) { SetCurrent(std::move(item)); }

    std::shared_ptr<VoiceoverResource> First() const;
    std::shared_ptr<VoiceoverResource> Last() const;
    std::shared_ptr<VoiceoverResource> GetFirstVoiceover() const { return First(); }
    std::shared_ptr<VoiceoverResource> GetLastVoiceover() const { return Last(); }
    /// The item at the current index; null when the index is out of range.
    std::shared_ptr<VoiceoverResource> GetCurrentVoiceover() const;
    bool IsCurrentFirst() const;
    bool IsCurrentLast() const;

    std::shared_ptr<VoiceoverResource> GetNextVoiceover() override;
    std::shared_ptr<VoiceoverResource> GetPreviousVoiceover() override;

    /// The current item's delay, plus the sequence's own while the first item is current.
    float DelayDuration() const override;
    float PlaybackDuration() override;
    /// The collection reset, then the first item is current.
    void Reset() override;
    /// Makes the stored index's item current.
    void OnEnable() override;
    std::size_t HashCode() const override;

    static void DescribeFields(Engine::FieldTable<VoiceoverSequence>& f);

protected:
    std::shared_ptr<Engine::AudioClip> GetAudioClip() override;
    bool EqualsOwnSettings(const VoiceoverResource& other) const override;

private:
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(_voiceovers.size()); }
    void MoveTo(int index);

    bool _isLooping = false;
    int _currentIndex = 0;
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
