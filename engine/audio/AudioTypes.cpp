/*
 * Enters the audio classes in the engine's registries, so that components, clips and mixers can be
 * found by name. RegisterAudioTypes is the one entry point; the helpers in the unnamed namespace
 * are callbacks it hands over, and they run when a registry calls them. Component types go to
 * TypeRegistry with a function that lists their fields, while asset types go to AssetLoaders and
 * the catalogs. A clip has two ways in, as loader data or as a catalog location, and both end in
 * AudioClip's static functions.
 */
#include "engine/audio/AudioTypes.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/AssetLoaders.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Catalogs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace {

// Each entry pairs a name with a getter and a setter instead of a data member, so a value written
// through the table passes through the setter's code. The strings are separate from the C++ names:
// renaming a method leaves the field name as it was.
void DescribeAudioSource(FieldTable<AudioSource>& f) {
    f.Property("clip", &AudioSource::clip, &AudioSource::setClip);
    f.Property("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup, &AudioSource::setOutputAudioMixerGroup);
    f.Property("mute", &AudioSource::mute, &AudioSource::setMute);
    f.Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake);
    f.Property("loop", &AudioSource::loop, &AudioSource::setLoop);
    f.Property("priority", &AudioSource::priority, &AudioSource::setPriority);
    f.Property("volume", &AudioSource::volume, &AudioSource::setVolume);
    f.Property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
    f.Property("panStereo", &AudioSource::panStereo, &AudioSource::setPanStereo);
    f.Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::setSpatialBlend);
    f.Property("rolloffMode", &AudioSource::rolloffMode, &AudioSource::setRolloffMode);
    f.Property("minDistance", &AudioSource::minDistance, &AudioSource::setMinDistance);
    f.Property("maxDistance", &AudioSource::maxDistance, &AudioSource::setMaxDistance);
    f.Property("customRolloffCurve", &AudioSource::customRolloffCurve, &AudioSource::setCustomRolloffCurve);
    f.Property("ignoreListenerPause", &AudioSource::ignoreListenerPause, &AudioSource::setIgnoreListenerPause);
    f.Property("ignoreListenerVolume", &AudioSource::ignoreListenerVolume, &AudioSource::setIgnoreListenerVolume);
}

void DescribeAudioLowPassFilter(FieldTable<AudioLowPassFilter>& f) {
    f.Property("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency, &AudioLowPassFilter::setCutoffFrequency);
    f.Property("lowpassResonanceQ", &AudioLowPassFilter::lowpassResonanceQ, &AudioLowPassFilter::setLowpassResonanceQ);
}

// A clip as an asset loader reads it: a built-in resource through the
// clip's own per-path cache; a pack entry from its bytes, a clip descriptor
// (JSON) or a sound file whose format the entry's extension or bytes tell.
AssetLoadResult LoadAudioClipAsset(const AssetData& data) {
    // A resource path wins: the bytes are not looked at when one is set.
    if (!data.resourcePath.empty()) return {AudioClip::LoadAsset(data.resourcePath), {}};
    // Leading blanks are skipped, so "\n  {" still counts as a descriptor. Empty or all-blank data
    // gives npos, which must be tested before the index, and goes on to the sound file branch.
    const auto first = data.bytes.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && data.bytes[first] == '{') {
        const nlohmann::json* descriptor = data.Json();
        // Data that opens with a brace but yields no JSON gives an empty result; it is not tried
        // as a sound.
        if (descriptor == nullptr) return {};
        return {AudioClip::FromDescriptor(*descriptor, data.name, data.name), {}};
    }
    // The extension keeps its dot: "sfx/door.ogg" gives ".ogg" here and the clip name "door"
    // below, whereas a descriptor above gets the full entry name. The bytes are copied into a
    // string of their own for the call.
    const std::string extension = std::filesystem::path(data.name).extension().string();
    return {
        AudioClip::LoadFromBytes(std::filesystem::path(data.name).stem().string(), std::string(data.bytes), extension),
        {}};
}

}  // namespace

void RegisterAudioTypes() {
    // The function's own address is the key that tells the first call from a repeat.
    if (!Engine::FirstRegistration(&RegisterAudioTypes)) return;  // reached from every library above
    RegisterAssetTypes();
    TypeRegistry::Register<AudioSource, Behaviour>("AudioSource", &DescribeAudioSource);
    // No describe function is passed, so the listener lists no fields here.
    TypeRegistry::Register<AudioListener, Behaviour>("AudioListener");
    TypeRegistry::Register<AudioLowPassFilter, Behaviour>("AudioLowPassFilter", &DescribeAudioLowPassFilter);

    AssetLoaders::Register<AudioClip>(std::string(AudioClip::AssetTypeName()), &LoadAudioClipAsset);

    using AssetCatalog::Catalogs;
    // The first callback loads by the location's internalId, used as the asset path. The cast to
    // Object shares ownership with the clip's pointer, and a null clip stays null. The second
    // callback tells whether a JSON document is a clip descriptor.
    Catalogs::RegisterAssetType(
        std::string(AudioClip::AssetTypeName()),
        [](const AssetCatalog::ResourceLocation& location) {
            return AssetCatalog::Detail::LoadedAsset{
                std::static_pointer_cast<Object>(AudioClip::LoadAsset(location.internalId)), nullptr};
        },
        [](const nlohmann::json& json) { return AudioClip::IsDescriptor(json); });
    // Mixers get a catalog entry alone; unlike clips, they are given no AssetLoaders function
    // here.
    Catalogs::RegisterAssetType(
        std::string(AudioMixer::AssetTypeName()),
        [](const AssetCatalog::ResourceLocation& location) {
            return AssetCatalog::Detail::LoadedAsset{
                std::static_pointer_cast<Object>(AudioMixer::LoadAsset(location.internalId)), nullptr};
        },
        [](const nlohmann::json& json) { return AudioMixer::IsMixerDocument(json); });
}

}  // namespace Engine
