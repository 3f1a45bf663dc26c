// Reads sound files (WAV, Ogg Vorbis, FLAC, MPEG layer III) from bytes in memory through
// libsndfile's virtual I/O: the header first (frames, rate, channels, each
// checked against sane limits before anything is decoded), then frames on
// demand. The decoder never reads outside the bytes it was given, so a
// truncated, lying or garbage file gives an error, never a bad read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The containers the engine reads.
enum class AudioFileFormat { Unknown = 0, Wav = 1, OggVorbis = 2, Flac = 3, Mp3 = 4 };

/// "wav", ".ogg", "flac", "mp3"... (case ignored) to a format; Unknown for an empty or other hint.
AudioFileFormat AudioFileFormatFromHint(std::string_view hint);
const char* ToString(AudioFileFormat format);

/// What a sound file's header says.
struct AudioStreamInfo {
    std::int64_t frames = 0;  // samples per channel
    int sampleRate = 0;       // frames per second
    int channels = 0;         // interleaved channels of a frame
    AudioFileFormat format = AudioFileFormat::Unknown;
};

class AudioDecoder {
public:
    /// Limits a header must keep to be decoded at all.
    static constexpr int kMaxChannels = 8;
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 192000;
    static constexpr double kMaxSeconds = 3600.0;

    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    /// Opens the bytes (kept alive by the decoder). A hint naming a format
    /// the engine does not read is refused; otherwise the container is found
    /// from the bytes and must be one of the four. Null, with `error`
    /// saying why, for anything unreadable or beyond the limits.
    static std::unique_ptr<AudioDecoder> Open(std::shared_ptr<const std::string> bytes, std::string_view formatHint,
                                              std::string* error);

    /// Decodes every frame into `out` (interleaved). Fails, with `error`,
    /// when the file holds fewer frames than its header says.
    static bool DecodeAll(std::shared_ptr<const std::string> bytes, std::string_view formatHint,
                          std::vector<float>& out, AudioStreamInfo& info, std::string* error);

    const AudioStreamInfo& info() const { return m_Info; }
    /// Reads up to `frames` interleaved frames from the read position into
    /// `out`; the count read (fewer at the end of the stream or on an error).
    std::int64_t Read(float* out, std::int64_t frames);
    /// Moves the read position; false when the stream cannot go there.
    bool Seek(std::int64_t frame);
    std::int64_t position() const { return m_Position; }

    /// The bytes' cursor for the virtual I/O (public for the callbacks).
    struct Cursor {
        std::shared_ptr<const std::string> bytes;
        std::int64_t offset = 0;
    };

private:
    AudioDecoder() = default;
    /// Opens (or reopens, at the start) the file over the cursor; `info` is an SF_INFO* or null.
    bool OpenFile(void* info);

    Cursor m_Cursor;
    void* m_File = nullptr;  // SNDFILE*
    AudioStreamInfo m_Info;
    std::int64_t m_Position = 0;
};

}  // namespace Engine
