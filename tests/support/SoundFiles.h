// Sound files made in memory for tests and benchmarks: sine tones made in
// code and encoded with libsndfile (WAV, Ogg Vorbis, FLAC).
#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace SoundFiles {

/// Interleaved samples of a sine tone (the same in every channel).
inline std::vector<float> Tone(int frames, int channels, int rate, double hertz, float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i) * channels + c] =
                amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / rate));
    return samples;
}

/// A sound file of the samples, encoded in memory (format: SF_FORMAT_WAV |
/// SF_FORMAT_PCM_16 and the like); empty, with libsndfile's reason in
/// `error`, when it cannot be written.
inline std::string Encode(const std::vector<float>& samples, int channels, int rate, int format,
                          std::string* error = nullptr) {
    struct Buffer {
        std::string bytes;
        sf_count_t at = 0;
    } buffer;
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) { return static_cast<sf_count_t>(static_cast<Buffer*>(user)->bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* user) {
        auto* b = static_cast<Buffer*>(user);
        b->at = whence == SEEK_SET ? offset : whence == SEEK_CUR ? b->at + offset : b->bytes.size() + offset;
        return b->at;
    };
    io.read = [](void* ptr, sf_count_t count, void* user) {
        auto* b = static_cast<Buffer*>(user);
        const sf_count_t n = std::max<sf_count_t>(0, std::min<sf_count_t>(count, b->bytes.size() - b->at));
        std::memcpy(ptr, b->bytes.data() + b->at, static_cast<std::size_t>(n));
        b->at += n;
        return n;
    };
    io.write = [](const void* ptr, sf_count_t count, void* user) {
        auto* b = static_cast<Buffer*>(user);
        if (b->bytes.size() < static_cast<std::size_t>(b->at + count)) b->bytes.resize(b->at + count);
        std::memcpy(b->bytes.data() + b->at, ptr, static_cast<std::size_t>(count));
        b->at += count;
        return count;
    };
    io.tell = [](void* user) { return static_cast<Buffer*>(user)->at; };
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &buffer);
    if (!file) {
        if (error != nullptr) *error = sf_strerror(nullptr);
        return {};
    }
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    sf_close(file);
    return buffer.bytes;
}

}  // namespace SoundFiles
