// A group of voice-over resources with one current item: the random set
// and the sequence. A collection equals another collection of its kind when
// both item lists have the same length and their items are equal pair by
// pair; its clip, durations and start and end handling are its current
// item's (each kind says which).
#pragma once

#include <memory>
#include <vector>

#include "framework/audio/voiceovers/assets/VoiceoverResource.h"

namespace Tamsel::Audio::Voiceovers::Assets {

class VoiceoverResourceCollection : public VoiceoverResource {
public:
    using ResourceList = std::vector<std::shared_ptr<VoiceoverResource>>;

    const ResourceList& Voiceovers() const { return _voiceovers; }
    void SetVoiceovers(ResourceList voiceovers);
    /// The item in play; null when none is.
    const std::shared_ptr<VoiceoverResource>& Current() const { return CurrentVoiceover; }
    virtual void SetCurrent(std::shared_ptr<VoiceoverResource> item) { CurrentVoiceover = std::move(item); }

    /// Moves to the next item and returns it (null: none).
    virtual std::shared_ptr<VoiceoverResource> GetNextVoiceover() = 0;
    /// Moves to the previous item and returns it (null: none).
    virtual std::shared_ptr<VoiceoverResource> GetPreviousVoiceover() = 0;
    std::shared_ptr<VoiceoverResource> Next() { return GetNextVoiceover(); }
    std::shared_ptr<VoiceoverResource> Previous() { return GetPreviousVoiceover(); }

    /// The name, no current item, and every item reset in turn.
    void Reset() override;
    bool IsCollection() const override { return true; }
    std::size_t HashCode() const override;

    static void DescribeFields(Engine::FieldTable<VoiceoverResourceCollection>& f);

protected:
    bool EqualsOwnSettings(const VoiceoverResource& other) const override;

    ResourceList _voiceovers;
    std::shared_ptr<VoiceoverResource> CurrentVoiceover;
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
