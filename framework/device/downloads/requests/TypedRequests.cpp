/*
 * Gives each kind of download its own way to turn the stored file into usable content: a clip, a
 * pack, a string or a texture. The base class runs the transfer, and GetRequestContents then reads
 * the result from the persistent folder, with text and textures falling back to the streaming
 * assets. The texture request also overrides the outcome hooks, so that a texture it already holds
 * can replace a failed download.
 */
#include "framework/device/downloads/requests/TypedRequests.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetPack.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"

namespace Tamsel::Downloads::Requests {

namespace fs = std::filesystem;
using FileIO::Files;

namespace {

// The error_code overload keeps a file system error from throwing; such an error, a directory or
// an empty path all count as no copy.
bool PersistentCopyExists(const AssetDownloadRequest& request) {
    std::error_code error;
    const std::string path = request.GetPersistentUri();
    return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

// ---- Audio.

AudioDownloadRequest::AudioDownloadRequest(std::string relativePath)
    : AssetDownloadRequestOf(std::move(relativePath)) {}

std::shared_ptr<AssetDownloadRequest> AudioDownloadRequest::Clone(const std::string& relativePath) const {
    return std::make_shared<AudioDownloadRequest>(relativePath);
}

// Calling too early or after the file has gone throws, whereas a file that is there but cannot be
// read gives null, so callers must handle both.
std::shared_ptr<Engine::AudioClip> AudioDownloadRequest::GetRequestContents() {
    if (!IsComplete())
        throw InvalidOperationException("The request has not finished downloading; cannot get Audio Clip from " +
                                        RelativePath());
    if (!PersistentCopyExists(*this))
        throw InvalidOperationException("The file does not exist on disk; cannot get Audio Clip from " +
                                        RelativePath());
    auto bytes = Files::PersistentAssets.ReadAllBytes(RelativePath());
    if (!bytes) return nullptr;
    // For "sounds/click.mp3" the clip is named "click" and the extension passed along is ".mp3".
    const std::string extension = fs::path(RelativePath()).extension().string();
    return Engine::AudioClip::LoadFromBytes(fs::path(RelativePath()).stem().string(),
                                            std::string(bytes->begin(), bytes->end()), extension);
}

// ---- Bundle.

BundleDownloadRequest::BundleDownloadRequest(std::string relativePath)
    : AssetDownloadRequestOf(AssetLocator::GetBundlePath(relativePath)) {}

// The constructor runs its argument through AssetLocator::GetBundlePath, so the clone is built on
// the mapped path, not on the text given here.
std::shared_ptr<AssetDownloadRequest> BundleDownloadRequest::Clone(const std::string& relativePath) const {
    return std::make_shared<BundleDownloadRequest>(relativePath);
}

// Unlike the audio and video versions this neither checks for completion nor throws here for a
// missing file: an empty path gives null, and any other path goes straight to the loader.
Engine::AssetPack* BundleDownloadRequest::GetRequestContents() {
    const std::string path = GetPersistentUri();
    if (path.empty()) return nullptr;
    return Engine::AssetPack::LoadFromFile(path);
}

// ---- Text.

TextDownloadRequest::TextDownloadRequest(std::string relativePath) : AssetDownloadRequestOf(std::move(relativePath)) {}

std::shared_ptr<AssetDownloadRequest> TextDownloadRequest::Clone(const std::string& relativePath) const {
    return std::make_shared<TextDownloadRequest>(relativePath);
}

std::string TextDownloadRequest::GetRequestContents() {
    if (!IsComplete())
        throw InvalidOperationException("The request has not finished downloading; cannot get text from " +
                                        RelativePath());
    // An existing persistent copy settles the answer: if reading it fails the result is "", and
    // the streaming copy is not tried.
    if (PersistentCopyExists(*this)) return Files::PersistentAssets.ReadAllText(RelativePath()).value_or("");
    if (Files::StreamingAssets.Exists(RelativePath()))
        return Files::StreamingAssets.ReadAllText(RelativePath()).value_or("");
    return {};
}

// ---- Texture.

TextureDownloadRequest::TextureDownloadRequest(std::string relativePath)
    : AssetDownloadRequestOf(std::move(relativePath)) {}

std::shared_ptr<AssetDownloadRequest> TextureDownloadRequest::Clone(const std::string& relativePath) const {
    return std::make_shared<TextureDownloadRequest>(relativePath);
}

// Content decides, not the file name: bytes that are neither PNG nor JPEG give null before any
// decoding is tried.
std::shared_ptr<Engine::Texture2D> TextureDownloadRequest::TextureFromBytes(std::span<const std::uint8_t> bytes) {
    // The engine's own test of the signatures: PNG, or a JPEG by FF D8 FF.
    const auto format = Engine::ImageCodec::Sniff(bytes);
    if (format != Engine::ImageCodec::eImageFormat::Png && format != Engine::ImageCodec::eImageFormat::Jpeg)
        return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(1, 1, Engine::TextureFormat::ARGB32, false);
    if (!texture->LoadImage(bytes)) return nullptr;
    // The texture starts as 1 x 1, so a side still at 1 is treated as no usable picture. This also
    // refuses a genuine 200 x 1 image.
    if (texture->width() <= 1 || texture->height() <= 1) return nullptr;
    return texture;
}

// Leaves _loadedTexture untouched unless a picture decodes, so an earlier or fallback texture
// survives a bad file. A persistent copy that does not decode is deleted and ends this call; the
// streaming copy gets its turn on the next one.
void TextureDownloadRequest::LoadTextureFromDisk() {
    if (PersistentCopyExists(*this)) {
        const auto bytes = Files::PersistentAssets.ReadAllBytes(RelativePath());
        auto texture = bytes ? TextureFromBytes(*bytes) : nullptr;
        if (texture) {
            _loadedTexture = std::move(texture);
        } else {
            Detamsel::LogWarning(
                LogTag, "The downloaded picture " + RelativePath() + " is no PNG or JPEG image; it is deleted.");
            Files::PersistentAssets.Delete(RelativePath());
        }
        return;
    }
    if (Files::StreamingAssets.Exists(RelativePath())) {
        const auto bytes = Files::StreamingAssets.ReadAllBytes(RelativePath());
        if (auto texture = bytes ? TextureFromBytes(*bytes) : nullptr) _loadedTexture = std::move(texture);
    }
}

std::shared_ptr<Engine::Texture2D> TextureDownloadRequest::GetRequestContents() {
    // The flag is set by OnSuccess and cleared by OnFail. While it is set, each call reads and
    // decodes the file again; otherwise the texture already held, or null, is returned.
    if (_primaryTextureSuccssful) LoadTextureFromDisk();
    return _loadedTexture;
}

// The outcome depends on whether a texture is already held. Without one the failure goes to the
// base class; with one the request finishes through OnSuccess, which sets the flag cleared here
// back to true.
void TextureDownloadRequest::OnFail(FailReason reason) {
    _primaryTextureSuccssful = false;
    if (!_loadedTexture) {
        AssetDownloadRequestOf::OnFail(reason);
        return;
    }
    // A fallback turns the failure into a success.
    SetProgress(DownloadProgress::Max);
    m_IsDownloading = false;
    Detamsel::LogWarningFormat(LogTag, "Download failed: {0}; the fallback texture stands in for {1}",
                               FailReasonName(reason), RelativePath());
    // Has to precede OnSuccess: with the flag set again, GetRequestContents looks at the disk
    // first, and a decodable leftover file would replace the fallback.
    Files::PersistentAssets.Delete(RelativePath());
    OnSuccess();
}

void TextureDownloadRequest::OnSuccess() {
    // Set before the base runs, so a GetRequestContents call made during its success handling
    // already looks at the disk.
    _primaryTextureSuccssful = true;
    if (_loadedTexture) _loadedTexture->setWrapMode(Engine::TextureWrapMode::Clamp);
    AssetDownloadRequestOf::OnSuccess();
}

// The request's reference is dropped after the base has completed, so the texture is still held
// during that step. Callers that kept their own shared pointer keep the texture; a later
// GetRequestContents has to decode from disk again.
void TextureDownloadRequest::OnComplete() {
    AssetDownloadRequestOf::OnComplete();
    _loadedTexture.reset();
}

// ---- Video.

VideoDownloadRequest::VideoDownloadRequest(std::string relativePath)
    : AssetDownloadRequestOf(std::move(relativePath)) {}

std::shared_ptr<AssetDownloadRequest> VideoDownloadRequest::Clone(const std::string& relativePath) const {
    return std::make_shared<VideoDownloadRequest>(relativePath);
}

// Opens the clip by its path instead of loading the bytes first, as audio does. An unfinished
// request or a missing file throws, while a file that does not open is logged and gives null.
std::shared_ptr<Engine::VideoClip> VideoDownloadRequest::GetRequestContents() {
    if (!IsComplete())
        throw InvalidOperationException("The request has not finished downloading; cannot get Moview Texture from " +
                                        RelativePath());
    if (!PersistentCopyExists(*this))
        throw InvalidOperationException("The file does not exist on disk; cannot get Movie Texture from " +
                                        RelativePath());
    std::string error;
    auto clip = Engine::VideoClip::LoadFile(GetPersistentUri(), &error);
    if (!clip) Detamsel::LogError(LogTag, "The video " + RelativePath() + " does not open: " + error);
    return clip;
}

}  // namespace Tamsel::Downloads::Requests
