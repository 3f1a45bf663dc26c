#include "framework/audio/voiceovers/assets/VoiceoverResourceCollection.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Audio::Voiceovers::Assets {

void VoiceoverResourceCollection::SetVoiceovers(ResourceList voiceovers) {
    _voiceovers = std::move(voiceovers);
    CurrentVoiceover.reset();
}

void VoiceoverResourceCollection::Reset() {
    VoiceoverResource::Reset();
    CurrentVoiceover.reset();
    for (const auto& item : _voiceovers)
        if (item != nullptr && item.get() != this) item->Reset();
}

std::size_t VoiceoverResourceCollection::HashCode() const {
    std::size_t hash = VoiceoverResource::HashCode();
    for (const auto& item : _voiceovers)
        hash = Combine(hash, item != nullptr && item.get() != this ? item->HashCode() : 0u);
    return hash;
}

bool VoiceoverResourceCollection::EqualsOwnSettings(const VoiceoverResource& other) const {
    const auto& items = static_cast<const VoiceoverResourceCollection&>(other)._voiceovers;
    if (items.size() != _voiceovers.size()) return false;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!AreEqual(_voiceovers[i].get(), items[i].get())) return false;
    return true;
}

void VoiceoverResourceCollection::DescribeFields(Engine::FieldTable<VoiceoverResourceCollection>& f) {
    f.Field("_voiceovers", &VoiceoverResourceCollection::_voiceovers);
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
