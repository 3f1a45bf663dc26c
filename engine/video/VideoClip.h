// A video as data: its length, frame rate, frame count, picture size and
// sound tracks (language, channels, rate). Clips come from a descriptor (a
// JSON document: under resources/Videos/, in a pack, or beside a file) or,
// for an ISO media file without one, from its container boxes
// (engine/video/Mp4Reader.h). A clip read from an ISO media file keeps the
// file (its bytes, or its path on disk) for the decoder
// (engine/video/VideoDecoder.h); a clip of a descriptor has no media, and
// the player shows a test pattern of its size.
//     {"length": 12.5, "frameRate": 30, "frameCount": 375, "width": 1280, "height": 720,
//      "audioTracks": [{"language": "eng", "channels": 2, "sampleRate": 48000}]}
// "frameCount" may be left out (length times frame rate); bad or missing
// values fail the load with a reason. In a document's field a clip is its
// resource path: null, "Videos/Clips/Intro" or {"resource": "Videos/Clips/Intro"}.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/content/FieldCodec.h"

namespace Engine {

class VideoDecoder;

class VideoClip final : public Object {
public:
    /// One sound track of the clip.
    struct AudioTrack {
        std::string language = "und";  // three-letter code (ISO 639-2)
        int channels = 0;
        int sampleRate = 0;
    };

    /// The clip a descriptor's or an ISO media file's bytes describe (told
    /// apart by their first byte); null with the reason in `error`.
    static std::shared_ptr<VideoClip> FromBytes(std::span<const std::uint8_t> bytes, std::string name,
                                                std::string* error = nullptr);
    /// The clip of a built-in resource ("Videos/Intro"), null (logged) when it is missing or unreadable.
    static std::shared_ptr<VideoClip> Load(std::string_view resourcePath);
    /// The clip of a file on disk: a ".json" descriptor beside it wins over
    /// the file's own boxes. Null with the reason in `error`.
    static std::shared_ptr<VideoClip> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);

    /// Seconds of one play.
    double length() const { return m_Length; }
    double frameRate() const { return m_FrameRate; }
    std::uint64_t frameCount() const { return m_FrameCount; }
    unsigned width() const { return m_Width; }
    unsigned height() const { return m_Height; }
    /// Where the clip was read from (a resource path or a file).
    const std::string& originalPath() const { return m_OriginalPath; }
    /// The built-in resource the clip was loaded from (empty for a file or a pack's clip).
    const std::string& resourcePath() const { return m_ResourcePath; }
    std::uint16_t audioTrackCount() const { return static_cast<std::uint16_t>(m_AudioTracks.size()); }
    /// The track's language code, channels and rate; empty or zero for an index past the tracks.
    std::string GetAudioLanguage(std::uint16_t track) const;
    std::uint16_t GetAudioChannelCount(std::uint16_t track) const;
    std::uint32_t GetAudioSampleRate(std::uint16_t track) const;

    /// Whether the clip has a media file to decode (else it plays a test pattern).
    bool hasMedia() const { return m_Media != nullptr || !m_MediaFile.empty(); }
    /// A decoder of the clip's media; null with the reason in `error` (also for a clip without media).
    std::unique_ptr<VideoDecoder> OpenDecoder(std::string* error = nullptr) const;

    VideoClip(std::string name, double length, double frameRate, std::uint64_t frameCount, unsigned width,
              unsigned height, std::vector<AudioTrack> audioTracks);

private:
    friend class VideoClipLoading;
    double m_Length;
    double m_FrameRate;
    std::uint64_t m_FrameCount;
    unsigned m_Width;
    unsigned m_Height;
    std::vector<AudioTrack> m_AudioTracks;
    std::string m_OriginalPath;
    std::string m_ResourcePath;
    std::shared_ptr<const std::vector<std::uint8_t>> m_Media;  // the media file's bytes
    std::filesystem::path m_MediaFile;                         // or the media file on disk
};

/// A clip as a serialized field: null, a clip resource path or
/// {"resource": path}; written as the path (null for a clip of no resource).
/// Copies share the clip.
template <>
struct FieldCodec<std::shared_ptr<VideoClip>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<VideoClip>& out, ReadContext& context);
    static nlohmann::json Write(const std::shared_ptr<VideoClip>& value, WriteContext& context);
    static void Copy(const std::shared_ptr<VideoClip>& from, std::shared_ptr<VideoClip>& to, CopyContext&) {
        to = from;
    }
};

}  // namespace Engine
