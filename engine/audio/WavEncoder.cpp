/*
 * Encodes float samples as a 16-bit PCM WAV file held in memory. The constructor opens a
 * libsndfile writer whose I/O callbacks work on m_Buffer, Write feeds it frames, and Finish closes
 * it and moves the bytes out. libsndfile keeps the address of m_Buffer, so the encoder must stay
 * where it is while the file is open. After a failed open m_File is null, Write gives false,
 * Finish gives nullopt and m_Error holds the reason.
 */
#include "engine/audio/WavEncoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/audio/SndfileLibrary.h"

namespace Engine {

namespace {

using WavBuffer = WavEncoder::Buffer;

sf_count_t WavEncoderLength(void* user) { return static_cast<sf_count_t>(static_cast<WavBuffer*>(user)->bytes.size()); }

// SEEK_SET uses the offset as it is. With 44 bytes held, SEEK_END and -4 give 40. Negative targets
// become 0, while a target past the end is kept.
sf_count_t WavEncoderSeek(sf_count_t offset, int whence, void* user) {
    auto* buffer = static_cast<WavBuffer*>(user);
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target = buffer->offset + offset;
    if (whence == SEEK_END) target = static_cast<sf_count_t>(buffer->bytes.size()) + offset;
    buffer->offset = std::max<sf_count_t>(0, target);
    return buffer->offset;
}

sf_count_t WavEncoderRead(void* ptr, sf_count_t count, void* user) {
    auto* buffer = static_cast<WavBuffer*>(user);
    const auto size = static_cast<sf_count_t>(buffer->bytes.size());
    // The inner max covers an offset past the end: size 100 and offset 120 leave 0 bytes to read,
    // not -20. At offset 80, a request for 50 gives 20.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, std::max<sf_count_t>(0, size - buffer->offset));
    if (n > 0) std::memcpy(ptr, buffer->bytes.data() + buffer->offset, static_cast<std::size_t>(n));
    buffer->offset += n;
    return n;
}

sf_count_t WavEncoderWrite(const void* ptr, sf_count_t count, void* user) {
    auto* buffer = static_cast<WavBuffer*>(user);
    if (count <= 0) return 0;
    const auto end = static_cast<std::size_t>(buffer->offset + count);
    // Grows only when the write passes the end, so going back to patch a header keeps the size. At
    // size 100, 20 bytes at offset 90 grow it to 110. A gap left by a seek past the end is filled
    // with zeros.
    if (buffer->bytes.size() < end) buffer->bytes.resize(end);
    std::memcpy(buffer->bytes.data() + buffer->offset, ptr, static_cast<std::size_t>(count));
    buffer->offset += count;
    return count;
}

sf_count_t WavEncoderTell(void* user) { return static_cast<WavBuffer*>(user)->offset; }

SF_VIRTUAL_IO& WavEncoderIo() {
    static SF_VIRTUAL_IO s_Io{&WavEncoderLength, &WavEncoderSeek, &WavEncoderRead, &WavEncoderWrite, &WavEncoderTell};
    return s_Io;
}

}  // namespace

WavEncoder::WavEncoder(int channels, int sampleRate) : m_Channels(channels), m_SampleRate(sampleRate) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = Sndfile::OpenVirtual(&WavEncoderIo(), SFM_WRITE, &info, &m_Buffer);
    if (!file) {
        m_Error = Sndfile::StrError(nullptr);
        return;
    }
    // Samples beyond full scale are held at the 16-bit limit; without this the conversion can wrap
    // them round to the opposite sign.
    Sndfile::Command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    m_File = file;
}

// Finish clears m_File, so the file is not closed twice. Closing may still write through the
// callbacks, and m_Buffer is alive until this body ends.
WavEncoder::~WavEncoder() {
    if (m_File) Sndfile::Close(static_cast<SNDFILE*>(m_File));
}

bool WavEncoder::Write(const float* samples, std::int64_t frames) {
    // An empty block succeeds on an open file and fails on one that never opened or is finished.
    if (!m_File || frames <= 0) return m_File != nullptr;
    const sf_count_t written = Sndfile::WritefFloat(static_cast<SNDFILE*>(m_File), samples, frames);
    // A short write still counts: 600 of 1000 frames adds 600, then returns false.
    if (written > 0) m_Frames += written;
    if (written != frames) {
        m_Error = Sndfile::StrError(static_cast<SNDFILE*>(m_File));
        return false;
    }
    return true;
}

std::optional<std::string> WavEncoder::Finish() {
    if (!m_File) return std::nullopt;
    // Closing completes the WAV header, so the bytes may be taken only afterwards. m_File is
    // cleared before the result is checked, so a failed close is not repeated by the destructor.
    const int closed = Sndfile::Close(static_cast<SNDFILE*>(m_File));
    m_File = nullptr;
    if (closed != 0) {
        m_Error = Sndfile::ErrorNumber(closed);
        return std::nullopt;
    }
    return std::move(m_Buffer.bytes);
}

}  // namespace Engine
