/*
 * Finds a line's clip in one pack file that all instances share through a function-local static
 * record. Each clip request compares the active locale with the one the record was set up for,
 * closes the pack when they differ, opens the first existing file along the fallback chain and
 * loads the clip by name. The instance also caches its clip together with the locale ID it belongs
 * to, because another line may already have switched the shared pack. When settings, file or clip
 * are absent, the request gives null.
 */
#include "framework/audio/voiceovers/assets/AssetPackVoiceover.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/Application.h"
#include "engine/assets/AssetPack.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "framework/audio/voiceovers/assets/VoiceoverLocales.h"
#include "framework/audio/voiceovers/initialization/VoiceoversSettings.h"
#include "framework/core/Exceptions.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Audio::Voiceovers::Assets {

namespace {

constexpr std::string_view kAssetPackVoiceoverLogTag = "AssetPackVoiceover";

/// The pack shared by every line of this kind, and the locale it was opened for.
struct AssetPackVoiceoverShared {
    Engine::Ref<Engine::AssetPack> pack;
    std::optional<std::string> localeID;
    // Needed beside localeID because none is a valid answer there: without the flag, "no current
    // locale" and "never asked" would look the same.
    bool localeKnown = false;  // localeID holds the locale of the last request
    std::string failedPath;    // a pack that could not be opened for this locale (not tried again)
};

AssetPackVoiceoverShared& AssetPackVoiceoverStatics() {
    static AssetPackVoiceoverShared s_Shared;
    // The initializer of this static registers the hook once, on the first call. s_Shared is
    // declared before it, so the record exists by the time the hook can run.
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Audio.Voiceovers.AssetPackVoiceover",
                                          [] { s_Shared = AssetPackVoiceoverShared{}; });
        return true;
    }();
    (void)s_Hook;
    return s_Shared;
}

// Works byte by byte. The unsigned char parameter matters: std::tolower is undefined for the
// negative values that a signed char gives for bytes above 127.
std::string AssetPackVoiceoverLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool AssetPackVoiceoverFileExists(const std::filesystem::path& path) {
    // With the error_code overload a failed query counts as "no file" instead of throwing. A
    // directory of that name does not count either.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::string> AssetPackVoiceover::GetActiveLocaleID() { return VoiceoverLocales::ActiveLocaleID(); }

std::vector<std::string> AssetPackVoiceover::GetFallbackLocaleIdentifiers() {
    return VoiceoverLocales::FallbackLocaleIdentifiers();
}

const Initialization::AssetPackSettings* AssetPackVoiceover::GetSettings() {
    const auto framework = Tamsel::Initialization::FrameworkSettings::Instance();
    if (!framework) return nullptr;
    const auto settings = framework->Get<Initialization::VoiceoversSettings>();
    return settings ? &settings->GetAssetPackSettings() : nullptr;
}

// The result is a part of the pack path, so it has to match the folder names on disk. Platforms
// without a case of their own use the text of their enum value.
std::string AssetPackVoiceover::PlatformFolderName() {
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android:
            return "Android";
        case Engine::RuntimePlatform::IPhonePlayer:
            return "iOS";
        case Engine::RuntimePlatform::OSXPlayer:
            return "OSX";
        case Engine::RuntimePlatform::WindowsPlayer:
            return "Windows";
        default:
            return Engine::ToString(Engine::Application::platform());
    }
}

bool AssetPackVoiceover::FileExistsInStreamingAssets(const char* uri) {
    // Has to come before the conversion, since building a string_view from a null pointer is
    // undefined.
    if (uri == nullptr) throw Tamsel::ArgumentNullException("uri");
    return FileExistsInStreamingAssets(std::string_view(uri));
}

// An absolute right-hand side would replace the streaming folder in the join, and a ".." part
// could climb out of it, so both are reported as not found. This holds even for "a/../b", which
// would end up inside the folder.
bool AssetPackVoiceover::FileExistsInStreamingAssets(std::string_view uri) {
    const std::filesystem::path relative(uri);
    if (uri.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return AssetPackVoiceoverFileExists(Engine::Application::streamingAssetsPath() / relative);
}

// With RelativePath "Packs/", BaseFileName "vo", FileExtension "pack" and the ID "pt-BR" on
// Android, the file sought is "Packs/Android/vo.pt-br.pack". RelativePath is joined without a
// separator and must bring its own slash. Both folders are tried for one ID before the next ID, so
// a streaming file for the first ID wins over a data folder file for the second.
std::optional<std::filesystem::path> AssetPackVoiceover::GetAssetPackPath(
    const Initialization::AssetPackSettings* settings) {
    if (settings == nullptr) throw Tamsel::ArgumentNullException("settings");
    const std::string folder = settings->RelativePath + PlatformFolderName() + "/";
    for (const std::string& id : GetFallbackLocaleIdentifiers()) {
        if (id.empty()) continue;
        std::string file = settings->BaseFileName + "." + AssetPackVoiceoverLower(id);
        if (!settings->FileExtension.empty()) file += "." + settings->FileExtension;
        const std::string relative = folder + file;
        const std::filesystem::path persistent = Engine::Application::persistentDataPath() / relative;
        if (AssetPackVoiceoverFileExists(persistent)) return persistent;
        if (FileExistsInStreamingAssets(relative)) return Engine::Application::streamingAssetsPath() / relative;
    }
    return std::nullopt;
}

// The special cases match the underscore spelling only: "ES_LA" gives "es-419", while "es-LA"
// falls through to the general rule and gives "es-la".
std::optional<std::string> AssetPackVoiceover::ConvertLegacyLocaleID(const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    const std::string lower = AssetPackVoiceoverLower(*id);
    if (lower == "es_la") return std::string("es-419");
    if (lower == "pt_br") return std::string("pt");
    std::string converted = lower;
    std::replace(converted.begin(), converted.end(), '_', '-');
    return converted;
}

Engine::AssetPack* AssetPackVoiceover::SharedAssetPack() { return AssetPackVoiceoverStatics().pack.get(); }

void AssetPackVoiceover::CloseSharedAssetPack() {
    AssetPackVoiceoverShared& shared = AssetPackVoiceoverStatics();
    // Has to run before the record is replaced, which drops the reference. Lines that still hold a
    // clip from this pack notice through IsDestroyed on their next request.
    if (Engine::AssetPack* pack = shared.pack.get()) pack->Unload(true);
    shared = AssetPackVoiceoverShared{};
}

std::shared_ptr<Engine::AudioClip> AssetPackVoiceover::GetAudioClip() {
    if (_audioClipName.empty()) _audioClipName = DefaultClipName();
    AssetPackVoiceoverShared& shared = AssetPackVoiceoverStatics();
    const std::optional<std::string> locale = GetActiveLocaleID();
    if (!shared.localeKnown || shared.localeID != locale) {
        // Closing resets the whole record, including the failed path, so the new locale must be
        // stored afterwards. The reference stays valid because the static is assigned to, not
        // recreated.
        CloseSharedAssetPack();
        shared.localeID = locale;
        shared.localeKnown = true;
    }
    // Compared per instance, since the shared check above passes once any other line has made the
    // switch. No locale and an empty ID count as the same here.
    if (m_ClipLocaleID != locale.value_or(std::string())) _audioClip.reset();
    m_ClipLocaleID = locale.value_or(std::string());
    // Covers a pack that was closed without a locale change: the clip is dropped here and loaded
    // again below.
    if (_audioClip != nullptr && _audioClip->IsDestroyed()) _audioClip.reset();

    if (shared.pack.get() == nullptr) {
        const Initialization::AssetPackSettings* settings = GetSettings();
        const std::optional<std::filesystem::path> path = settings ? GetAssetPackPath(settings) : std::nullopt;
        // Skipping the failed path keeps a broken pack from being reopened and logged on every
        // request. A different path, such as a file that has since appeared in the data folder, is
        // still tried.
        if (path && path->string() != shared.failedPath) {
            shared.pack = Engine::AssetPack::LoadFromFile(*path);
            if (shared.pack.get() == nullptr) {
                shared.failedPath = path->string();
                Debugging::Detamsel::LogErrorFormat(
                    kAssetPackVoiceoverLogTag, "The voice-over pack {0} could not be opened; its lines stay silent.",
                    path->string());
            }
        }
    }
    Engine::AssetPack* pack = shared.pack.get();
    // A name the pack does not contain gives null without a log entry; the error below is for a
    // clip that is listed but does not load.
    if (pack != nullptr && _audioClip == nullptr && pack->Contains(_audioClipName)) {
        _audioClip = pack->LoadAsset<Engine::AudioClip>(_audioClipName);
        if (_audioClip == nullptr)
            Debugging::Detamsel::LogErrorFormat(kAssetPackVoiceoverLogTag,
                                                "The voice-over pack {0} holds no readable clip {1}.",
                                                pack->filePath().string(), _audioClipName);
    }
    return _audioClip;
}

void AssetPackVoiceover::DescribeFields(Engine::FieldTable<AssetPackVoiceover>& f) {
    // Only the name is registered as a field; the cached clip and its locale ID are working state
    // that GetAudioClip rebuilds.
    f.Field("_audioClipName", &AssetPackVoiceover::_audioClipName);
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
