// The typed requests: a file's extension (with its dot, case-sensitive)
// decides what its contents become. Texts read back from disk; bundles land
// in this platform's bundle folder and load as asset packs; textures decode
// PNG and JPEG (a JPEG by its FF D8 FF start, whatever segment follows, so
// photos with an EXIF header are pictures too) and may hand out a fallback
// when the download fails; audio clips decode WAV, Ogg, FLAC and MP3; videos
// open as clips.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/device/downloads/requests/AssetDownloadRequest.h"

namespace Engine {
class AssetPack;
class AudioClip;
class Texture2D;
class VideoClip;
}  // namespace Engine

namespace Tamsel::Downloads::Requests {

class AudioDownloadRequest : public AssetDownloadRequestOf<std::shared_ptr<Engine::AudioClip>> {
public:
    static constexpr std::array<std::string_view, 1> SupportedExtensions = {".mp3"};
    explicit AudioDownloadRequest(std::string relativePath);
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override;
    /// The clip of the persistent copy (null, with a logged error, when it
    /// does not decode); refuses before completion and without the file.
    std::shared_ptr<Engine::AudioClip> GetRequestContents() override;
};

class BundleDownloadRequest : public AssetDownloadRequestOf<Engine::AssetPack*> {
public:
    static constexpr std::array<std::string_view, 1> SupportedExtensions = {".engine3d"};
    /// A bare file name lands in this platform's bundle folder.
    explicit BundleDownloadRequest(std::string relativePath);
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override;
    /// The pack of the persistent copy (null when it does not load).
    Engine::AssetPack* GetRequestContents() override;
};

class TextDownloadRequest : public AssetDownloadRequestOf<std::string> {
public:
    static constexpr std::array<std::string_view, 4> SupportedExtensions = {".txt", ".xml", ".yaml", ".json"};
    explicit TextDownloadRequest(std::string relativePath);
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override;
    /// The persistent copy's text, else the shipped copy's, else "";
    /// refuses (InvalidOperationException) before completion.
    std::string GetRequestContents() override;
};

class TextureDownloadRequest : public AssetDownloadRequestOf<std::shared_ptr<Engine::Texture2D>> {
public:
    static constexpr std::array<std::string_view, 5> SupportedExtensions = {".png", ".tga", ".gif", ".jpeg", ".jpg"};
    static constexpr std::array<std::uint8_t, 4> PngSignature = {0x89, 0x50, 0x4E, 0x47};
    /// A JPEG starts FF D8 FF, then any marker (E0 for JFIF, E1 for EXIF...).
    static constexpr std::array<std::uint8_t, 3> JpegSignature = {0xFF, 0xD8, 0xFF};

    explicit TextureDownloadRequest(std::string relativePath);
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override;

    /// The texture handed out when the download fails (which then succeeds).
    void SetFallbackTexture(std::shared_ptr<Engine::Texture2D> texture) { _loadedTexture = std::move(texture); }
    /// After a success, the texture read from disk again; then the last one held.
    std::shared_ptr<Engine::Texture2D> GetRequestContents() override;
    /// A new texture of PNG or JPEG bytes; null for anything else or a picture
    /// that does not decode to more than 1 x 1 pixels.
    static std::shared_ptr<Engine::Texture2D> TextureFromBytes(std::span<const std::uint8_t> bytes);

protected:
    void OnFail(FailReason reason) override;
    void OnSuccess() override;
    void OnComplete() override;

private:
    void LoadTextureFromDisk();

    std::shared_ptr<Engine::Texture2D> _loadedTexture;
    bool _primaryTextureSuccssful = false;
};

class VideoDownloadRequest : public AssetDownloadRequestOf<std::shared_ptr<Engine::VideoClip>> {
public:
    static constexpr std::array<std::string_view, 1> SupportedExtensions = {".mp4"};
    explicit VideoDownloadRequest(std::string relativePath);
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override;
    /// The clip of the persistent copy (null, with a logged error, when it
    /// does not open); refuses before completion and without the file.
    std::shared_ptr<Engine::VideoClip> GetRequestContents() override;
};

}  // namespace Tamsel::Downloads::Requests
