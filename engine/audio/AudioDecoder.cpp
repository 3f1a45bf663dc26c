/*
 * Sound bytes go through two stages here: hand-written walks over WAV chunks and Ogg pages, then
 * libsndfile, which reaches the bytes through five callbacks that share one Cursor. Open runs both
 * stages and tests the header against the limits before it hands out a decoder. From then on Read
 * and Seek work from m_Position, which counts frames and has to stay in step with libsndfile's own
 * position, while the cursor's offset counts bytes. DecodeAll is the whole path in one call: Open,
 * then Read in blocks until the header's frame count is met.
 */
#include "engine/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/Format.h"
#include "engine/audio/SndfileLibrary.h"

namespace Engine {

namespace {

using Cursor = AudioDecoder::Cursor;

// The frames decoded at a time when a whole file is decoded.
constexpr std::int64_t kAudioDecoderBlockFrames = 1 << 16;

sf_count_t AudioDecoderLength(void* user) { return static_cast<sf_count_t>(static_cast<Cursor*>(user)->bytes->size()); }

// SEEK_SET takes the offset as it stands. The target is clamped to 0..size, which the read
// callback relies on: of 100 bytes, -10 from SEEK_END gives 90, while +10 stops at 100.
sf_count_t AudioDecoderSeek(sf_count_t offset, int whence, void* user) {
    auto* cursor = static_cast<Cursor*>(user);
    const auto size = static_cast<sf_count_t>(cursor->bytes->size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target = cursor->offset + offset;
    if (whence == SEEK_END) target = size + offset;
    cursor->offset = std::clamp<sf_count_t>(target, 0, size);
    return cursor->offset;
}

sf_count_t AudioDecoderRead(void* ptr, sf_count_t count, void* user) {
    auto* cursor = static_cast<Cursor*>(user);
    const auto size = static_cast<sf_count_t>(cursor->bytes->size());
    // The offset never passes the size, so the upper bound cannot be negative, and a negative
    // count becomes 0. At offset 90 of 100 bytes a request for 64 copies 10, and the next one
    // returns 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - cursor->offset);
    if (n > 0) std::memcpy(ptr, cursor->bytes->data() + cursor->offset, static_cast<std::size_t>(n));
    cursor->offset += n;
    return n;
}

// Files are opened with SFM_READ, so there is nothing to write; the slot is filled because the
// table has five entries.
sf_count_t AudioDecoderWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t AudioDecoderTell(void* user) { return static_cast<Cursor*>(user)->offset; }

// One table serves every decoder, since the callbacks find their state through the user pointer
// and keep none themselves.
SF_VIRTUAL_IO& AudioDecoderIo() {
    static SF_VIRTUAL_IO s_Io{&AudioDecoderLength, &AudioDecoderSeek, &AudioDecoderRead, &AudioDecoderWrite,
                              &AudioDecoderTell};
    return s_Io;
}

// The caller must make sure that four bytes lie at the position. Each goes through unsigned char
// first, because a negative char would spread its sign over the upper bits. The bytes 10 02 00 00
// (hex) give 0x210.
std::uint32_t ReadLittleEndian32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// libsndfile quietly shortens a WAV whose data chunk claims more bytes than
// the file holds; a cut download must not pass for a short sound, so the
// chunk list is walked here and the claim checked against the bytes.
bool CheckWavDataChunk(const std::string& bytes, std::string* error) {
    // True means only that no cut data chunk was found, so input of another container passes.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return true;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadLittleEndian32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the bytes, so this unsigned subtraction cannot
        // wrap.
        const std::size_t available = bytes.size() - body;
        if (bytes.compare(at, 4, "data") == 0) {
            // 0xFFFFFFFF: a stream written before its length was known.
            if (size != 0xFFFFFFFFu && size > available) {
                if (error)
                    *error = Tamsel::Format("the data chunk holds {0} bytes but its header says {1}", available, size);
                return false;
            }
            return true;
        }
        if (size > available) break;  // a cut chunk before the data: libsndfile reports it
        // RIFF pads chunks to an even length and leaves the pad byte out of the size. A chunk at
        // 12 with a size of 17 has its body at 20 and the next header at 38.
        at = body + size + (size & 1u);
    }
    return true;
}

// Ogg streams are walked page by page before libsndfile sees them: every
// page whole and its checksum right, the last page marked as the end. A cut
// or damaged stream is refused here, which also keeps it off a path where
// the Vorbis library leaks on open.
std::uint32_t OggChecksum(const unsigned char* data, std::size_t size, std::size_t checksumAt) {
    // Built on the first call and kept: entry i is what the byte i leaves after eight shifts
    // through the polynomial, highest bit first.
    static const auto s_Table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            table[i] = r;
        }
        return table;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The checksum is defined over the page with its own four bytes set to zero, so they are
        // read as zero here.
        const unsigned char byte = (i >= checksumAt && i < checksumAt + 4) ? 0 : data[i];
        crc = (crc << 8) ^ s_Table[((crc >> 24) & 0xffu) ^ byte];
    }
    return crc;
}

bool CheckOggPages(const std::string& bytes, std::string* error) {
    if (bytes.size() < 4 || bytes.compare(0, 4, "OggS") != 0) return true;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0;
    int pages = 0;
    bool ended = false;
    while (at < bytes.size()) {
        auto fail = [&](const char* why) {
            if (error) *error = Tamsel::Format("the Ogg stream is damaged at page {0}: {1}", pages + 1, why);
            return false;
        };
        // Tested at the top of the next round, so bytes behind an end-marked page are refused even
        // when they form another whole stream.
        if (ended) return fail("data follows the last page");
        // The fixed part of a page header takes 27 bytes; their presence is tested before the
        // segment count at byte 26 is read.
        if (bytes.size() - at < 27 || bytes.compare(at, 4, "OggS") != 0) return fail("no page starts here");
        const std::size_t segments = data[at + 26];
        if (bytes.size() - at < 27 + segments) return fail("the page is cut");
        std::size_t body = 0;
        // The table behind the header gives each segment's length. Two segments of 255 and 40
        // bytes make a body of 295 and a page of 27 + 2 + 295 = 324 bytes.
        for (std::size_t i = 0; i < segments; ++i) body += data[at + 27 + i];
        const std::size_t size = 27 + segments + body;
        if (bytes.size() - at < size) return fail("the page is cut");
        // OggChecksum tests no bounds, so this has to come after the whole page is known to lie
        // within the bytes.
        if (OggChecksum(data + at, size, 22) != ReadLittleEndian32(bytes, at + 22))
            return fail("its checksum is wrong");
        // Bit 0x04 of the header's flag byte marks the last page of a stream.
        ended = (data[at + 5] & 0x04u) != 0;
        at += size;
        ++pages;
    }
    if (!ended) {
        if (error) *error = Tamsel::Format("the Ogg stream ends after {0} pages without its last page", pages);
        return false;
    }
    return true;
}

// Ogg and MPEG can carry several codecs, so their subtype is tested too: Opus in Ogg or MPEG layer
// II comes out as Unknown, which Open refuses.
AudioFileFormat FormatOfMajor(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
            return AudioFileFormat::Wav;
        case SF_FORMAT_OGG:
            return (format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS ? AudioFileFormat::OggVorbis
                                                                    : AudioFileFormat::Unknown;
        case SF_FORMAT_FLAC:
            return AudioFileFormat::Flac;
        case SF_FORMAT_MPEG:
            return (format & SF_FORMAT_SUBMASK) == SF_FORMAT_MPEG_LAYER_III ? AudioFileFormat::Mp3
                                                                            : AudioFileFormat::Unknown;
        default:
            return AudioFileFormat::Unknown;
    }
}

}  // namespace

// One leading dot is dropped, so ".WAV" becomes "wav", but a whole file name such as "a.wav" is
// Unknown. The cast to unsigned char is needed because tolower is undefined for negative values
// other than EOF.
AudioFileFormat AudioFileFormatFromHint(std::string_view hint) {
    std::string lower;
    for (char c : hint) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!lower.empty() && lower.front() == '.') lower.erase(0, 1);
    if (lower == "wav" || lower == "wave") return AudioFileFormat::Wav;
    if (lower == "ogg" || lower == "oga") return AudioFileFormat::OggVorbis;
    if (lower == "flac") return AudioFileFormat::Flac;
    if (lower == "mp3") return AudioFileFormat::Mp3;
    return AudioFileFormat::Unknown;
}

const char* ToString(AudioFileFormat format) {
    switch (format) {
        case AudioFileFormat::Wav:
            return "WAV";
        case AudioFileFormat::OggVorbis:
            return "Ogg Vorbis";
        case AudioFileFormat::Flac:
            return "FLAC";
        case AudioFileFormat::Mp3:
            return "MP3";
        case AudioFileFormat::Unknown:
            break;
    }
    return "unknown";
}

AudioDecoder::~AudioDecoder() {
    // The body runs before the members are destroyed, so the cursor and its bytes still exist
    // while libsndfile closes. The file is null after a failed open or reopen.
    if (m_File) Sndfile::Close(static_cast<SNDFILE*>(m_File));
}

std::unique_ptr<AudioDecoder> AudioDecoder::Open(std::shared_ptr<const std::string> bytes, std::string_view formatHint,
                                                 std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<AudioDecoder> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!bytes || bytes->empty()) return fail("there are no bytes");
    // The hint can only refuse: FLAC bytes hinted as "wav" still open, as FLAC, and an empty hint
    // skips this test.
    if (!formatHint.empty() && AudioFileFormatFromHint(formatHint) == AudioFileFormat::Unknown)
        return fail(
            Tamsel::Format("'{0}' is not a sound format the engine reads (WAV, Ogg Vorbis, FLAC, MP3)", formatHint));
    std::string why;
    // Each check passes the other's container, so at most one can fail and fill the reason. Both
    // need the bytes before they are moved into the cursor below.
    if (!CheckWavDataChunk(*bytes, &why) || !CheckOggPages(*bytes, &why)) return fail(std::move(why));

    // The constructor is private, out of reach of make_unique. The decoder must be at its final
    // address before OpenFile, since libsndfile is given a pointer to its cursor.
    std::unique_ptr<AudioDecoder> decoder(new AudioDecoder());
    decoder->m_Cursor.bytes = std::move(bytes);
    SF_INFO info{};
    if (!decoder->OpenFile(&info)) return fail(Sndfile::StrError(nullptr));

    // From here a refusal also closes the file, through the decoder's destructor.
    const AudioFileFormat format = FormatOfMajor(info.format);
    if (format == AudioFileFormat::Unknown) return fail("the bytes are not WAV, Ogg Vorbis, FLAC or MP3");
    if (info.channels < 1 || info.channels > kMaxChannels)
        return fail(Tamsel::Format("{0} channels are beyond the limit of {1}", info.channels, kMaxChannels));
    if (info.samplerate < kMinSampleRate || info.samplerate > kMaxSampleRate)
        return fail(Tamsel::Format("a sample rate of {0} Hz is outside {1} to {2} Hz", info.samplerate, kMinSampleRate,
                                   kMaxSampleRate));
    if (info.frames <= 0) return fail("the sound holds no frames");
    // The rate is known to be positive by now, so the division holds. At 48,000 Hz the limit
    // allows 172,800,000 frames.
    if (static_cast<double>(info.frames) / info.samplerate > kMaxSeconds)
        return fail(Tamsel::Format("{0} frames at {1} Hz are longer than {2} seconds", info.frames, info.samplerate,
                                   kMaxSeconds));
    decoder->m_Info = AudioStreamInfo{info.frames, info.samplerate, info.channels, format};
    return decoder;
}

bool AudioDecoder::DecodeAll(std::shared_ptr<const std::string> bytes, std::string_view formatHint,
                             std::vector<float>& out, AudioStreamInfo& info, std::string* error) {
    // When opening fails, the caller's samples and info stay untouched.
    auto decoder = Open(std::move(bytes), formatHint, error);
    if (!decoder) return false;
    info = decoder->info();
    // The samples are taken a block at a time, so that memory follows what
    // the stream really holds: a header of a few bytes may claim an hour.
    const auto channels = static_cast<std::size_t>(info.channels);
    out.clear();
    std::int64_t read = 0;
    while (read < info.frames) {
        // 100,000 frames take two rounds, of 65,536 and 34,464. A round that comes up short ends
        // the loop, whether the stream ended or failed.
        const std::int64_t want = std::min(kAudioDecoderBlockFrames, info.frames - read);
        out.resize(static_cast<std::size_t>(read + want) * channels);
        const std::int64_t got = decoder->Read(out.data() + static_cast<std::size_t>(read) * channels, want);
        read += got;
        if (got < want) break;
    }
    out.resize(static_cast<std::size_t>(read) * channels);
    if (read < info.frames) {
        if (error)
            *error = Tamsel::Format("the stream ends after {0} of the {1} frames its header gives ({2})", read,
                                    info.frames, Sndfile::StrError(static_cast<SNDFILE*>(decoder->m_File)));
        // The caller gets no partial sound, though info keeps what the header said.
        out.clear();
        return false;
    }
    return true;
}

// The buffer needs room for frames times channels floats. A negative result counts as nothing
// read, and the position moves only by what arrived, which Seek depends on.
std::int64_t AudioDecoder::Read(float* out, std::int64_t frames) {
    if (frames <= 0 || !m_File) return 0;
    const sf_count_t read = Sndfile::ReadfFloat(static_cast<SNDFILE*>(m_File), out, frames);
    const std::int64_t got = read > 0 ? read : 0;
    m_Position += got;
    return got;
}

// The old file is closed first because both would share the one cursor, which then goes back to
// byte 0 so that the header is parsed anew. A failed open leaves the file null: Read then returns
// 0.
bool AudioDecoder::OpenFile(void* info) {
    if (m_File) Sndfile::Close(static_cast<SNDFILE*>(m_File));
    m_Cursor.offset = 0;
    m_Position = 0;
    SF_INFO ignored{};
    SNDFILE* file =
        Sndfile::OpenVirtual(&AudioDecoderIo(), SFM_READ, info ? static_cast<SF_INFO*>(info) : &ignored, &m_Cursor);
    m_File = file;
    if (!file) return false;
    // Integer files read as floats in -1..1, whatever their width.
    Sndfile::Command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    return true;
}

bool AudioDecoder::Seek(std::int64_t frame) {
    if (frame == m_Position) return true;
    // The frame count itself is allowed; it is the place just behind the last frame.
    if (frame < 0 || frame > m_Info.frames) return false;
    if (m_Info.format == AudioFileFormat::OggVorbis) {
        // libsndfile's Vorbis seek misses its frame once the stream has been
        // read, and near the end: decode from the start (or from here) instead.
        if (frame < m_Position && !OpenFile(nullptr)) return false;
        // Frames on the way are decoded and thrown away, so the cost grows with the distance.
        // Going from frame 10,000 back to 9,000 reopens the file and reads 4096, 4096 and 808
        // frames.
        std::vector<float> skipped(4096 * static_cast<std::size_t>(m_Info.channels));
        while (m_Position < frame) {
            const std::int64_t step = std::min<std::int64_t>(4096, frame - m_Position);
            if (Read(skipped.data(), step) != step) return false;
        }
        return true;
    }
    const sf_count_t at = Sndfile::Seek(static_cast<SNDFILE*>(m_File), frame, SEEK_SET);
    if (at < 0) return false;
    // The place libsndfile reports is kept even when it is not the one asked for, so that the
    // position stays true to the stream. A failed seek leaves it unchanged.
    m_Position = at;
    return at == frame;
}

}  // namespace Engine
