// The data asset behind a spoken line or a group of lines: how it competes
// with other lines (priority, forced, queueable), how long it waits before
// it is processed, how long after its playback the same line is refused,
// how long pending lines wait after it, and where its clip comes from (each
// kind says). The voice-over manager plays a private copy of the asset.
//
// Two resources are equal when they are of the same kind and their settings
// agree: the name, the delay, the disable duration, the queueable flag, the
// priority and each kind's own settings (for collections every item, pair by
// pair). The forced flag, the durations of playback and after playback, the
// clips and the locale override take no part. The hash code combines the
// same settings, so equal resources hash alike; it only sorts resources into
// buckets, it never decides equality.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/audio/voiceovers/VoiceoverInterruptPriority.h"

namespace Engine {
class AudioClip;
}

namespace Tamsel::Audio::Voiceovers::Assets {

class VoiceoverResource : public Engine::DataAsset {
public:
    /// The multipliers the hash code combines with.
    static constexpr std::size_t HASH_SEED = 17;
    static constexpr std::size_t HASH_FACTOR = 23;

    // ---- settings ---------------------------------------------------------------------
    /// The asset's name (stored again at each reset).
    const std::string& Name() const { return ResourceName; }
    void SetName(std::string name) { ResourceName = std::move(name); }
    virtual float DelayDuration() const { return _delayDuration; }
    void SetDelayDuration(float seconds) { _delayDuration = seconds; }
    virtual float DisableDuration() const { return _disableDuration; }
    void SetDisableDuration(float seconds) { _disableDuration = seconds; }
    virtual float PostPlaybackDelayDuration() const { return _postPlaybackDelayDuration; }
    void SetPostPlaybackDelayDuration(float seconds) { _postPlaybackDelayDuration = seconds; }
    virtual bool IsForced() const { return _isForced; }
    void SetIsForced(bool forced) { _isForced = forced; }
    virtual bool IsQueueable() const { return _isQueueable; }
    void SetIsQueueable(bool queueable) { _isQueueable = queueable; }
    virtual VoiceoverInterruptPriority Priority() const { return _priority; }
    void SetPriority(VoiceoverInterruptPriority priority) { _priority = priority; }
    /// Seconds the line lasts; when none is stored, the clip's length at the
    /// first request, stored from then on.
    virtual float PlaybackDuration();
    void SetPlaybackDuration(float seconds) { _playbackDuration = seconds; }

    /// A locale ID that replaces the current locale's fallback chain when the
    /// clip is looked up (the manager sets it on its copy).
    std::string LocaleOverride;

    /// The clip of the kind's lookup; null when there is none.
    std::shared_ptr<Engine::AudioClip> AudioClip() { return GetAudioClip(); }

    // ---- life cycle -------------------------------------------------------------------
    /// Stores the asset's name again.
    virtual void Reset();
    /// Called when the line starts playing.
    virtual void OnStarted() {}
    /// Called when the line ended.
    virtual void OnEnded() {}

    // ---- equality -----------------------------------------------------------------------
    /// Same kind and the same settings (see the header).
    bool Equals(const VoiceoverResource& other) const;
    /// Combines the settings that equality compares.
    virtual std::size_t HashCode() const;
    /// Either null, or both equal.
    static bool AreEqual(const VoiceoverResource* a, const VoiceoverResource* b);

    /// True for random sets and sequences.
    virtual bool IsCollection() const { return false; }
    /// The name the asset was loaded under (its object name), without a copy's suffix.
    std::string AssetName() const;

    static void DescribeFields(Engine::FieldTable<VoiceoverResource>& f);

protected:
    /// Each kind's clip lookup.
    virtual std::shared_ptr<Engine::AudioClip> GetAudioClip() = 0;
    /// The kind's own settings, compared after the common ones (same dynamic type guaranteed).
    virtual bool EqualsOwnSettings(const VoiceoverResource& other) const;
    /// Adds the common settings to a hash.
    static std::size_t Combine(std::size_t hash, std::size_t value) { return hash * HASH_FACTOR + value; }
    /// The name of the clip to look up when none is set: the stored name, else the asset's name.
    std::string DefaultClipName() const;

    std::string ResourceName;
    float _delayDuration = 0.0f;
    float _disableDuration = 0.0f;
    float _postPlaybackDelayDuration = 0.0f;
    bool _isForced = false;
    bool _isQueueable = false;
    VoiceoverInterruptPriority _priority = VoiceoverInterruptPriority::Default;
    float _playbackDuration = 0.0f;
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
