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

    /// Deepest nesting of collections read from documents: a set of lines
    /// is 1, a set of such sets 2 (the deepest shipped). Resetting, hashing,
    /// comparing and the clip lookup descend once per level, so a document
    /// whose items nest deeper, or lead back to the collection itself
    /// through others, loses its items (logged) and plays nothing.
    static constexpr int MAX_NESTING = 8;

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
    /// Drops the items when they nest beyond MAX_NESTING or form a cycle (logged).
    void OnEnable() override;
    /// How deep the items nest (0 for none, 1 when no item is a collection),
    /// counted up to MAX_NESTING + 1; -1 when an item leads back to a
    /// collection it is inside of. Without recursion.
    int Nesting() const;
    bool IsCollection() const override { return true; }
    std::size_t HashCode() const override;

    static void DescribeFields(Engine::FieldTable<VoiceoverResourceCollection>& f);

protected:
    bool EqualsOwnSettings(const VoiceoverResource& other) const override;

    ResourceList _voiceovers;
    std::shared_ptr<VoiceoverResource> CurrentVoiceover;
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
