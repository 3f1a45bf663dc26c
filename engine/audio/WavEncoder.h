// Writes 16-bit PCM WAV data into memory through libsndfile's virtual I/O:
// frames are appended as they come (float samples, clipped to -1..1), and
// Finish hands back the whole file's bytes, for the caller to write whole
// (FileUtil::WriteAllAtomic). The engine's audio capture records with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class WavEncoder {
public:
    /// A writer of `channels` interleaved channels at `sampleRate`; check ok().
    WavEncoder(int channels, int sampleRate);
    ~WavEncoder();
    WavEncoder(const WavEncoder&) = delete;
    WavEncoder& operator=(const WavEncoder&) = delete;

    /// False when libsndfile refused to start the file (error() says why).
    bool ok() const { return m_File != nullptr; }
    const std::string& error() const { return m_Error; }

    /// Appends `frames` interleaved frames.
    bool Write(const float* samples, std::int64_t frames);
    std::int64_t framesWritten() const { return m_Frames; }
    int channels() const { return m_Channels; }
    int sampleRate() const { return m_SampleRate; }

    /// Closes the file and returns its bytes; nothing when it failed.
    std::optional<std::string> Finish();

    /// The growing bytes (public for the virtual I/O callbacks).
    struct Buffer {
        std::string bytes;
        std::int64_t offset = 0;
    };

private:
    Buffer m_Buffer;
    void* m_File = nullptr;  // SNDFILE*
    std::string m_Error;
    std::int64_t m_Frames = 0;
    int m_Channels = 0;
    int m_SampleRate = 0;
};

}  // namespace Engine
