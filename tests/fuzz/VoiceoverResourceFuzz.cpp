// Voice-over resources as the content model reads them from a document: a
// line, a random set or a sequence, a catalog or a pack line, naming clips,
// packs and other resources of the shipped content. Any document builds or
// is refused; what builds resets, hashes, equals its copy, finds (or does
// not find) its clip inside the resources, and a collection steps through
// its items, without a crash and within the nesting bound.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/JsonBounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/AudioPackageTypes.h"
#include "framework/audio/voiceovers/assets/VoiceoverResourceCollection.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Tamsel::Audio::Voiceovers::Assets::VoiceoverResource;
using Tamsel::Audio::Voiceovers::Assets::VoiceoverResourceCollection;

void Started() {
    static const bool s_Started = [] {
        FuzzTesting::Environment();
        Tamsel::RegisterCoreTypes();
        Tamsel::Audio::RegisterAudioTypes();
        // Lines look their clips up along the locale's fallbacks.
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->CurrentLocale = Tamsel::Localization::Locale::Parse(std::string_view("fr-CA"));
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
        return true;
    }();
    (void)s_Started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Started();
    const std::optional<nlohmann::json> document = Engine::JsonBounds{}.Parse(FuzzTesting::Text(data, size));
    if (!document) return 0;
    const std::shared_ptr<Engine::DataAsset> built =
        Engine::Content::BuildAsset(*document, "Fuzz", Engine::TypeRegistry::Find(typeid(VoiceoverResource)));
    const auto resource = std::dynamic_pointer_cast<VoiceoverResource>(built);
    if (!resource) return 0;
    resource->Reset();
    (void)resource->HashCode();
    const auto copy = Engine::Instantiate(*resource);
    FUZZ_CHECK(copy != nullptr && resource->Equals(*copy));
    (void)resource->PlaybackDuration();
    if (const std::shared_ptr<Engine::AudioClip> clip = resource->AudioClip()) {
        const std::string& path = clip->resourcePath();
        FUZZ_CHECK(path.find("..") == std::string::npos);
    }
    if (auto* collection = dynamic_cast<VoiceoverResourceCollection*>(resource.get())) {
        const int nesting = collection->Nesting();
        FUZZ_CHECK(nesting >= 0 && nesting <= VoiceoverResourceCollection::MAX_NESTING);
        for (int step = 0; step < 4; ++step) (void)collection->Next();
        (void)collection->Previous();
        resource->OnStarted();
        resource->OnEnded();
    }
    Engine::Content::UnloadAll();
    return 0;
}
