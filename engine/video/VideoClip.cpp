/*
 * Builds clips from JSON descriptors or from an ISO media file's boxes, and reads and writes them
 * as document fields. The loaders end in FromDescriptor or FromFacts, which construct the clip,
 * and VideoClipLoading then adds what the constructor does not take: the paths and the media. What
 * was added decides later behaviour: OpenDecoder needs media bytes or a media file, and Write
 * needs a resource path. Failures come back as null with a reason, and Load also logs them.
 */
#include "engine/video/VideoClip.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/content/ResourceReferenceCodec.h"
#include "engine/video/Mp4Reader.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

namespace {

// A descriptor is a small document; anything larger is not one.
constexpr std::uintmax_t kMaxDescriptorBytes = 64 * 1024;
// The error text in FromDescriptor spells this number out, so the two must change together.
constexpr unsigned kMaxSide = 16384;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::shared_ptr<VideoClip> FromDescriptor(std::span<const std::uint8_t> bytes, std::string name, std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the one check below covers both cases.
    const nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!json.is_object()) {
        SetError(error, "the video descriptor is not a JSON object");
        return nullptr;
    }
    // A missing key and a value of the wrong type are treated alike. For the four required values
    // the fallback of zero then fails the range checks; a "frameCount" that is not a number counts
    // as left out.
    auto number = [&json](const char* key, double fallback) {
        const auto it = json.find(key);
        return it != json.end() && it->is_number() ? it->get<double>() : fallback;
    };
    const double length = number("length", 0.0);
    const double frameRate = number("frameRate", 0.0);
    const double width = number("width", 0.0);
    const double height = number("height", 0.0);
    // The upper bounds also keep the derived frame count in range: below 1e7 seconds at no more
    // than 1000 frames a second stays within the 1e10 allowed further down.
    if (!(length > 0.0 && length < 1e7) || !(frameRate > 0.0 && frameRate <= 1000.0)) {
        SetError(error, "the video descriptor needs a positive length and frame rate");
        return nullptr;
    }
    // Checked while still double, so the casts to unsigned at the end cannot overflow; a fraction
    // is cut off there, 1280.7 becoming 1280.
    if (!(width >= 1.0 && width <= kMaxSide && height >= 1.0 && height <= kMaxSide)) {
        SetError(error, "the video descriptor's width and height must lie in 1 to 16384");
        return nullptr;
    }
    // 12.5 seconds at 30 frames a second give 375. A very short clip can round to nothing, 0.01
    // seconds at 30 giving 0, and is then refused.
    const double frames = number("frameCount", std::round(length * frameRate));
    if (!(frames >= 1.0 && frames <= 1e10)) {
        SetError(error, "the video descriptor's frame count must be positive");
        return nullptr;
    }
    std::vector<VideoClip::AudioTrack> tracks;
    if (const auto it = json.find("audioTracks"); it != json.end()) {
        if (!it->is_array() || it->size() > 64) {
            SetError(error, "the video descriptor's audio tracks must be a list (at most 64)");
            return nullptr;
        }
        for (const auto& entry : *it) {
            if (!entry.is_object()) {
                SetError(error, "an audio track of the video descriptor is not an object");
                return nullptr;
            }
            VideoClip::AudioTrack track;
            // A language that is missing or not a string leaves the default "und". In the same
            // way, channels or a rate that is not an integer stays 0, which the range check
            // accepts.
            if (const auto language = entry.find("language"); language != entry.end() && language->is_string())
                track.language = language->get<std::string>();
            const auto channels = entry.find("channels");
            const auto rate = entry.find("sampleRate");
            if (channels != entry.end() && channels->is_number_integer()) track.channels = channels->get<int>();
            if (rate != entry.end() && rate->is_number_integer()) track.sampleRate = rate->get<int>();
            // The limit on channels also means that GetAudioChannelCount's cast to 16 bits loses
            // nothing for a descriptor's tracks.
            if (track.channels < 0 || track.channels > 64 || track.sampleRate < 0 || track.sampleRate > 768000) {
                SetError(error, "an audio track of the video descriptor has impossible channels or rate");
                return nullptr;
            }
            tracks.push_back(std::move(track));
        }
    }
    return std::make_shared<VideoClip>(std::move(name), length, frameRate, static_cast<std::uint64_t>(frames),
                                       static_cast<unsigned>(width), static_cast<unsigned>(height), std::move(tracks));
}

std::shared_ptr<VideoClip> FromFacts(const Mp4::Facts& facts, std::string name) {
    // The reader's track type and the clip's are distinct structs, so the tracks are rebuilt one
    // by one in the field order language, channels, rate.
    std::vector<VideoClip::AudioTrack> tracks;
    for (const auto& track : facts.audioTracks) tracks.push_back({track.language, track.channels, track.sampleRate});
    return std::make_shared<VideoClip>(std::move(name), facts.length, facts.frameRate, facts.frameCount,
                                       static_cast<unsigned>(facts.width), static_cast<unsigned>(facts.height),
                                       std::move(tracks));
}

// "Videos/Clips/Intro.mp4" gives "Intro". Without a slash, npos + 1 wraps to 0 and the whole path
// is taken; a name whose only dot comes first, such as ".json", is kept whole.
std::string StemOf(std::string_view path) {
    std::string name(path.substr(path.find_last_of('/') + 1));
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

std::shared_ptr<VideoClip> ReadDescriptorFile(const std::filesystem::path& file, std::string name, std::string* error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // The size is tested before the buffer is allocated, so a huge file costs no memory.
    if (ec || size > kMaxDescriptorBytes) {
        SetError(error, "the video descriptor is too large");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Fails also when the file has become shorter than the size measured above.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        SetError(error, "the video descriptor cannot be read");
        return nullptr;
    }
    return FromDescriptor(bytes, std::move(name), error);
}

}  // namespace

/// Sets what only the loaders know.
class VideoClipLoading {
public:
    // Leaves the resource path empty, so a clip given only this path is written to a document as
    // null.
    static void SetPath(VideoClip& clip, std::string path) { clip.m_OriginalPath = std::move(path); }
    static void SetResourcePath(VideoClip& clip, std::string path) {
        // Copied here because the next line moves the string away.
        clip.m_OriginalPath = path;
        clip.m_ResourcePath = std::move(path);
    }
    // Takes a copy, so the clip does not depend on the caller's span. The buffer is const and
    // shared: a decoder holds it too and may outlive the clip.
    static void SetMedia(VideoClip& clip, std::span<const std::uint8_t> bytes) {
        clip.m_Media = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    }
    static void SetMediaFile(VideoClip& clip, std::filesystem::path file) { clip.m_MediaFile = std::move(file); }
};

VideoClip::VideoClip(std::string name, double length, double frameRate, std::uint64_t frameCount, unsigned width,
                     unsigned height, std::vector<AudioTrack> audioTracks)
    : Object(std::move(name)),
      m_Length(length),
      m_FrameRate(frameRate),
      m_FrameCount(frameCount),
      m_Width(width),
      m_Height(height),
      m_AudioTracks(std::move(audioTracks)) {}

std::string VideoClip::GetAudioLanguage(std::uint16_t track) const {
    return track < m_AudioTracks.size() ? m_AudioTracks[track].language : std::string();
}
std::uint16_t VideoClip::GetAudioChannelCount(std::uint16_t track) const {
    return track < m_AudioTracks.size() ? static_cast<std::uint16_t>(m_AudioTracks[track].channels) : 0;
}
std::uint32_t VideoClip::GetAudioSampleRate(std::uint16_t track) const {
    return track < m_AudioTracks.size() ? static_cast<std::uint32_t>(m_AudioTracks[track].sampleRate) : 0;
}

std::shared_ptr<VideoClip> VideoClip::FromBytes(std::span<const std::uint8_t> bytes, std::string name,
                                                std::string* error) {
    // White space is skipped only to find the brace; the parser still gets the whole span. An ISO
    // media file starts with a big-endian box length, whose first byte is zero for a first box
    // under 16 MiB, so it goes to the box reader.
    std::size_t first = 0;
    while (first < bytes.size() &&
           (bytes[first] == ' ' || bytes[first] == '\n' || bytes[first] == '\r' || bytes[first] == '\t'))
        ++first;
    if (first < bytes.size() && bytes[first] == '{') {
        // The cap applies only once the bytes look like a descriptor, as a media file may be far
        // larger.
        if (bytes.size() > kMaxDescriptorBytes) {
            SetError(error, "the video descriptor is too large");
            return nullptr;
        }
        return FromDescriptor(bytes, std::move(name), error);
    }
    auto facts = Mp4::Read(bytes, error);
    if (!facts) return nullptr;
    auto clip = FromFacts(*facts, std::move(name));
    VideoClipLoading::SetMedia(*clip, bytes);
    return clip;
}

// Bytes in memory win over a file on disk. A clip from a descriptor has neither and ends at the
// error.
std::unique_ptr<VideoDecoder> VideoClip::OpenDecoder(std::string* error) const {
    if (m_Media) return VideoDecoder::Open(m_Media, error);
    if (!m_MediaFile.empty()) return VideoDecoder::OpenFile(m_MediaFile, error);
    SetError(error, "the clip has no media file");
    return nullptr;
}

namespace {
/// The clip of a built-in resource; null with the reason in `error`.
std::shared_ptr<VideoClip> LoadResource(std::string_view resourcePath, std::string& error) {
    const auto bytes = Resources::LoadBytes(resourcePath);
    if (!bytes) {
        error = "there is no video resource";
        return nullptr;
    }
    auto clip = VideoClip::FromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                                     StemOf(resourcePath), &error);
    // The path is kept exactly as asked for, since Write stores it and a later Read loads by it.
    if (clip) VideoClipLoading::SetResourcePath(*clip, std::string(resourcePath));
    return clip;
}
}  // namespace

std::shared_ptr<VideoClip> VideoClip::Load(std::string_view resourcePath) {
    std::string error;
    auto clip = LoadResource(resourcePath, error);
    if (clip) return clip;
    // The resource is looked up a second time only to choose between the two messages, missing or
    // unreadable.
    if (!Resources::LoadBytes(resourcePath))
        Debug::LogErrorFormat("VideoClip: there is no video resource '{0}'.", resourcePath);
    else
        Debug::LogErrorFormat("VideoClip: the video resource '{0}' is unreadable: {1}.", resourcePath, error);
    return nullptr;
}

std::shared_ptr<VideoClip> VideoClip::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        SetError(error, "there is no such file");
        return nullptr;
    }
    std::filesystem::path descriptor = file;
    // "a.mp4" looks for "a.json", while "a.json" maps to itself and so loads as a descriptor. Once
    // a descriptor exists the media's boxes are not tried, even if the descriptor fails to load.
    descriptor.replace_extension(".json");
    std::shared_ptr<VideoClip> clip;
    if (std::filesystem::is_regular_file(descriptor, ec))  // beside the file, or the file itself
        clip = ReadDescriptorFile(descriptor, StemOf(file.string()), error);
    else if (const auto facts = Mp4::ReadFile(file, error)) {
        clip = FromFacts(*facts, StemOf(file.string()));
        // Only the path is kept, so the file must still be there when OpenDecoder reads it.
        VideoClipLoading::SetMediaFile(*clip, file);
    }
    if (clip) VideoClipLoading::SetPath(*clip, file.string());
    return clip;
}

// ---- as a field --------------------------------------------------------------------

namespace {
/// A clip that does not load is reported once, by the document's check.
std::shared_ptr<VideoClip> LoadReferenced(std::string_view resourcePath) {
    // The reason ends here; the caller learns of a failure from the null alone.
    std::string error;
    return LoadResource(resourcePath, error);
}

const ResourceReferenceKind<VideoClip> kClipReference{
    .expected = "a video clip resource path ({\"resource\": path}) or null",
    .missing = "no readable video clip at ",
    .load = &LoadReferenced};
}  // namespace

bool FieldCodec<std::shared_ptr<VideoClip>>::Read(const nlohmann::json& json, std::shared_ptr<VideoClip>& out,
                                                  ReadContext& context) {
    return ResourceReferenceCodec<VideoClip>::Read(json, out, context, kClipReference);
}

nlohmann::json FieldCodec<std::shared_ptr<VideoClip>>::Write(const std::shared_ptr<VideoClip>& value, WriteContext&) {
    // A clip read from a file or from plain bytes has no resource path, so it does not survive
    // being written and read back.
    if (!value || value->resourcePath().empty()) return nullptr;
    return ResourceReference::Write(value->resourcePath());
}

}  // namespace Engine
