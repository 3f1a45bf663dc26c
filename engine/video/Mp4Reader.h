// The facts of an ISO media file (".mp4") read from its container boxes, no
// frame decoded: the movie's length from its header, and per track the
// handler (picture or sound), the language, and from the sample table the
// picture's size and frame count or the sound's channels and rate. Every box
// length is checked against the bytes (or the file) before it is read, and
// the boxes kept in memory are capped, so a damaged or hostile file fails
// with a reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Mp4 {

/// One sound track.
struct AudioTrack {
    std::string language = "und";  // ISO 639-2 code from the media header
    int channels = 0;
    int sampleRate = 0;
};

/// What the container says about the movie.
struct Facts {
    double length = 0.0;     // seconds (the movie header's duration)
    double frameRate = 0.0;  // frames a second of the first picture track
    std::uint64_t frameCount = 0;
    int width = 0;
    int height = 0;
    std::vector<AudioTrack> audioTracks;
};

/// The largest movie box read into memory.
inline constexpr std::uint64_t kMaxMovieBoxBytes = 64ull << 20;

/// Reads the facts from a whole file's bytes; nothing (and the reason in
/// `error`) when there is no movie box with a picture track or a box is damaged.
std::optional<Facts> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
/// As Read, for a file on disk: only the movie box is read, the media data skipped.
std::optional<Facts> ReadFile(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace Engine::Mp4
