/*
 * Derives the values that spoken lines share: the asset's name without copy suffixes, a clip
 * length stored on demand, and equality with a hash to match. Equals settles identity and dynamic
 * type first, then reads the common settings through their virtual getters and leaves the rest to
 * EqualsOwnSettings, so a kind with settings of its own overrides that method and HashCode
 * together. PlaybackDuration reaches the clip through the kind's GetAudioClip.
 */
#include "framework/audio/voiceovers/assets/VoiceoverResource.h"

#include <functional>
#include <typeinfo>
#include "engine/content/FieldTable.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Audio::Voiceovers::Assets {

namespace {

constexpr std::string_view kVoiceoverCloneSuffix = " (Clone)";

// Floats that compare equal hash alike, 0.0 and -0.0 included, which keeps the hash in step with
// the == in Equals.
std::size_t VoiceoverFloatHash(float value) { return std::hash<float>{}(value); }

}  // namespace

float VoiceoverResource::PlaybackDuration() {
    // Zero stands for "not stored yet": a missing clip leaves it at zero, so the next call looks
    // the clip up again.
    if (_playbackDuration == 0.0f) {
        const std::shared_ptr<Engine::AudioClip> clip = GetAudioClip();
        if (clip != nullptr) _playbackDuration = clip->length();
    }
    return _playbackDuration;
}

void VoiceoverResource::Reset() { ResourceName = AssetName(); }

std::string VoiceoverResource::AssetName() const {
    // The suffix is cut in a loop, so the copy of a copy, "Hello (Clone) (Clone)", comes back as
    // "Hello".
    std::string name = this->name();
    // A copy made by the manager carries the copy suffix; the line keeps its asset's name.
    while (name.size() >= kVoiceoverCloneSuffix.size() &&
           name.compare(name.size() - kVoiceoverCloneSuffix.size(), kVoiceoverCloneSuffix.size(),
                        kVoiceoverCloneSuffix) == 0)
        name.resize(name.size() - kVoiceoverCloneSuffix.size());
    return name;
}

std::string VoiceoverResource::DefaultClipName() const { return ResourceName.empty() ? AssetName() : ResourceName; }

bool VoiceoverResource::Equals(const VoiceoverResource& other) const {
    if (this == &other) return true;
    // Overrides of EqualsOwnSettings cast the other resource to their own class, which holds only
    // because of this check.
    if (typeid(*this) != typeid(other)) return false;
    return Name() == other.Name() && DelayDuration() == other.DelayDuration() &&
           DisableDuration() == other.DisableDuration() && IsQueueable() == other.IsQueueable() &&
           Priority() == other.Priority() && EqualsOwnSettings(other);
}

bool VoiceoverResource::EqualsOwnSettings(const VoiceoverResource&) const { return true; }

bool VoiceoverResource::AreEqual(const VoiceoverResource* a, const VoiceoverResource* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->Equals(*b);
}

std::size_t VoiceoverResource::HashCode() const {
    std::size_t hash = HASH_SEED;
    if (!Name().empty()) hash = Combine(hash, std::hash<std::string>{}(Name()));
    hash = Combine(hash, VoiceoverFloatHash(DelayDuration()));
    hash = Combine(hash, VoiceoverFloatHash(DisableDuration()));
    hash = Combine(hash, IsQueueable() ? 1u : 0u);
    hash = Combine(hash, static_cast<std::size_t>(static_cast<int>(Priority())));
    return hash;
}

void VoiceoverResource::DescribeFields(Engine::FieldTable<VoiceoverResource>& f) {
    f.Field("ResourceName", &VoiceoverResource::ResourceName);
    f.Field("_delayDuration", &VoiceoverResource::_delayDuration);
    f.Field("_disableDuration", &VoiceoverResource::_disableDuration);
    f.Field("_postPlaybackDelayDuration", &VoiceoverResource::_postPlaybackDelayDuration);
    f.Field("_isForced", &VoiceoverResource::_isForced);
    f.Field("_isQueueable", &VoiceoverResource::_isQueueable);
    f.Field("_priority", &VoiceoverResource::_priority);
    f.Field("_playbackDuration", &VoiceoverResource::_playbackDuration);
    f.Field("LocaleOverride", &VoiceoverResource::LocaleOverride);
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
