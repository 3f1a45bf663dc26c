/*
 * Walks the nested boxes of an ISO media file and gathers facts about the movie without decoding a
 * sample. Both entry points, one over bytes in memory and one over a file, find the top-level
 * movie box and hand its payload to ReadMovie, which calls ReadTrack for each track. Damage found
 * on the way stops the read and returns its reason through the optional error string. Missing
 * track boxes and an unreadable audio configuration are tolerated instead, leaving the values
 * already held.
 */
#include "engine/video/Mp4Reader.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine::Mp4 {

namespace {

// A null error pointer is allowed and means that the caller does not want the reason.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Big-endian, as the format stores its numbers. There is no bounds check: the caller must know
// that four bytes exist at `at`. Each byte is widened before shifting, since a plain byte would
// become a signed int and could overflow at 24 bits.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}
std::uint64_t U64(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint64_t{U32(b, at)} << 32) | U32(b, at + 4);
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

/// One box: its four-character type and its payload (after the header).
struct Box {
    // The fifth byte stays zero, so the type is also a terminated string.
    char type[5] = {};
    // A view into the parent's bytes, not a copy, so the buffer must outlive the box.
    std::span<const std::uint8_t> payload;
};

/// The boxes inside `bytes`, each length checked; false (with the reason) for a damaged one.
bool Children(std::span<const std::uint8_t> bytes, std::vector<Box>& out, std::string* error) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Written as a subtraction from the size, which cannot wrap because pos never passes the
        // end.
        if (bytes.size() - pos < 8) {
            SetError(error, "a box header runs past the end");
            return false;
        }
        std::uint64_t size = U32(bytes, pos);
        std::size_t header = 8;
        // A size of 1 means that the real length is a 64-bit number after the type, which makes
        // the header 16 bytes long.
        if (size == 1) {
            if (bytes.size() - pos < 16) {
                SetError(error, "a box header runs past the end");
                return false;
            }
            size = U64(bytes, pos + 8);
            header = 16;
        } else if (size == 0) {
            size = bytes.size() - pos;  // to the end of its parent
        }
        // The length counts the header too, so a value such as 5 is refused. This also guarantees
        // that pos moves forward on every turn, and that the casts to size_t below lose nothing.
        if (size < header || size > bytes.size() - pos) {
            SetError(error, "a box length runs past the end");
            return false;
        }
        Box box;
        std::memcpy(box.type, bytes.data() + pos + 4, 4);
        box.payload = bytes.subspan(pos + header, static_cast<std::size_t>(size) - header);
        out.push_back(box);
        pos += static_cast<std::size_t>(size);
    }
    // Empty input succeeds with no boxes. After a failure, `out` still holds the boxes read before
    // the damaged one.
    return true;
}

// Returns the first match in file order. The pointer refers into the vector and lasts only while
// the vector is unchanged.
const Box* Find(const std::vector<Box>& boxes, const char* type) {
    for (const Box& box : boxes)
        if (std::memcmp(box.type, type, 4) == 0) return &box;
    return nullptr;
}

/// A full box's payload must hold `need` bytes after its version and flags.
bool Holds(const Box& box, std::size_t need) { return box.payload.size() >= need; }

/// A descriptor's length in the MPEG-4 form: up to four bytes of seven bits each.
bool DescriptorLength(std::span<const std::uint8_t> b, std::size_t& pos, std::size_t& length) {
    length = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= b.size()) return false;
        const std::uint8_t byte = b[pos++];
        // The high bit says that another byte follows and the low seven carry the value: 0x81 0x00
        // gives (1 << 7) | 0 = 128.
        length = (length << 7) | (byte & 0x7F);
        // The length must also fit in what remains after it, so callers may read that many bytes
        // from pos without a further check.
        if ((byte & 0x80) == 0) return length <= b.size() - pos;
    }
    // A fourth byte that still asks for another is refused.
    return false;
}

/// The AAC configuration in an elementary-stream descriptor ("esds") overrides
/// the sample entry's channel count and rate, which muxers often leave at 2
/// and the container's rate whatever the stream holds. Anything it cannot read
/// leaves both as they are.
void ReadAudioConfig(std::span<const std::uint8_t> esds, int& channels, int& sampleRate) {
    if (esds.size() < 4) return;
    std::span<const std::uint8_t> b = esds.subspan(4);  // version and flags
    std::size_t pos = 0;
    std::size_t length = 0;
    // The stream descriptor: its id, flags and optional fields, then its children.
    if (pos >= b.size() || b[pos++] != 0x03 || !DescriptorLength(b, pos, length) || length < 3) return;
    // The flags follow the two-byte id; the length of at least 3 checked above covers this read.
    const std::uint8_t flags = b[pos + 2];
    pos += 3;
    // These skips may carry pos past the end; the test before the next tag catches that.
    if (flags & 0x80) pos += 2;  // depends on another stream
    if (flags & 0x40) {          // a URL
        if (pos >= b.size()) return;
        pos += 1 + b[pos];
    }
    if (flags & 0x20) pos += 2;  // clock reference stream
    // The decoder configuration: 13 bytes of type, rates and buffer, then the decoder's own bytes.
    if (pos >= b.size() || b[pos++] != 0x04 || !DescriptorLength(b, pos, length) || length < 13) return;
    pos += 13;
    if (pos >= b.size() || b[pos++] != 0x05 || !DescriptorLength(b, pos, length) || length < 2) return;
    const auto config = b.subspan(pos, length);
    std::size_t bit = 0;
    // Reads bits from the most significant down and stops at the end of the configuration. For
    // bytes 0x12 0x10, reads of 5, 4 and 4 bits give 2, 4 and 2: rate index 4, which is 44100, and
    // two channels.
    auto read = [&](int count, std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i, ++bit) {
            if (bit / 8 >= config.size()) return false;
            value = (value << 1) | ((config[bit / 8] >> (7 - bit % 8)) & 1);
        }
        return true;
    };
    std::uint32_t objectType = 0;
    std::uint32_t rateIndex = 0;
    std::uint32_t rate = 0;
    std::uint32_t channelConfig = 0;
    if (!read(5, objectType)) return;
    // 31 is an escape: six more bits hold the type. The type is not used further, but its bits
    // must be consumed for the rate to be read from the right place.
    if (objectType == 31 && !read(6, objectType)) return;
    if (!read(4, rateIndex)) return;
    static constexpr int kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                     22050, 16000, 12000, 11025, 8000,  7350};
    // Index 15 means that the rate follows as a 24-bit number. Indices 13 and 14 match neither
    // branch, so rate stays 0 and the caller's rate is kept.
    if (rateIndex == 15) {
        if (!read(24, rate)) return;
    } else if (rateIndex < std::size(kRates)) {
        rate = static_cast<std::uint32_t>(kRates[rateIndex]);
    }
    if (!read(4, channelConfig)) return;
    // Configuration 7 stands for eight channels; 0 and values above 7 keep the sample entry's
    // count.
    if (channelConfig >= 1 && channelConfig <= 7) channels = channelConfig == 7 ? 8 : static_cast<int>(channelConfig);
    if (rate > 0 && rate <= 768000) sampleRate = static_cast<int>(rate);
}

// What one track's boxes yielded; a field keeps its default when the box behind it is absent.
struct Track {
    std::string handler;
    std::uint32_t timescale = 0;
    std::uint64_t duration = 0;
    std::string language = "und";
    int width = 0;
    int height = 0;
    int channels = 0;
    int sampleRate = 0;
    std::uint64_t samples = 0;
};

// Descends mdia, minf, stbl and reads what it finds at each level. A missing level ends the read
// with success and a partly filled track, leaving ReadMovie to judge whether that is enough; false
// is kept for damaged data.
bool ReadTrack(std::span<const std::uint8_t> trak, Track& track, std::string* error) {
    std::vector<Box> boxes;
    if (!Children(trak, boxes, error)) return false;
    const Box* mdia = Find(boxes, "mdia");
    if (mdia == nullptr) return true;
    std::vector<Box> media;
    if (!Children(mdia->payload, media, error)) return false;
    if (const Box* mdhd = Find(media, "mdhd")) {
        const bool v1 = Holds(*mdhd, 1) && mdhd->payload[0] == 1;
        // The sums reach to the end of the language code: 34 bytes in version 1, where both dates
        // and the duration take 8 bytes each, and 22 in version 0, where they take 4.
        const std::size_t need = v1 ? 4 + 16 + 4 + 8 + 2 : 4 + 8 + 4 + 4 + 2;
        if (!Holds(*mdhd, need)) {
            SetError(error, "the media header is short");
            return false;
        }
        track.timescale = U32(mdhd->payload, v1 ? 20 : 12);
        track.duration = v1 ? U64(mdhd->payload, 24) : U32(mdhd->payload, 16);
        const std::uint16_t packed = U16(mdhd->payload, v1 ? 32 : 20);
        std::string language;
        // Three letters of five bits each, counted from 0x60. For 0x15C7 the groups are 5, 14 and
        // 7, giving "eng". A result with anything but lowercase letters is dropped and "und"
        // stays.
        for (int shift : {10, 5, 0}) language += static_cast<char>(((packed >> shift) & 0x1F) + 0x60);
        if (language.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) track.language = language;
    }
    // The handler must be known before the sample entry is read below, because it decides how the
    // entry's bytes are laid out.
    if (const Box* hdlr = Find(media, "hdlr"); hdlr != nullptr && Holds(*hdlr, 12))
        track.handler.assign(reinterpret_cast<const char*>(hdlr->payload.data() + 8), 4);
    const Box* minf = Find(media, "minf");
    if (minf == nullptr) return true;
    std::vector<Box> info;
    if (!Children(minf->payload, info, error)) return false;
    const Box* stbl = Find(info, "stbl");
    if (stbl == nullptr) return true;
    std::vector<Box> table;
    if (!Children(stbl->payload, table, error)) return false;
    if (const Box* stsd = Find(table, "stsd"); stsd != nullptr && Holds(*stsd, 8) && U32(stsd->payload, 4) > 0) {
        std::vector<Box> entries;
        if (!Children(stsd->payload.subspan(8), entries, error)) return false;
        if (!entries.empty()) {
            // Only the first sample description is used, even when the table lists several.
            const auto entry = entries.front().payload;
            if (track.handler == "vide" && entry.size() >= 28) {
                track.width = U16(entry, 24);
                track.height = U16(entry, 26);
            } else if (track.handler == "soun" && entry.size() >= 28) {
                track.channels = U16(entry, 16);
                // The rate is 16.16 fixed point, so the shift keeps the whole hertz.
                track.sampleRate = static_cast<int>(U32(entry, 24) >> 16);
                // A version-0 sound entry's boxes follow its 28 bytes.
                std::vector<Box> extensions;
                if (std::memcmp(entries.front().type, "mp4a", 4) == 0 && U16(entry, 8) == 0 &&
                    Children(entry.subspan(28), extensions, nullptr))
                    if (const Box* esds = Find(extensions, "esds"))
                        ReadAudioConfig(esds->payload, track.channels, track.sampleRate);
            }
        }
    }
    if (const Box* stts = Find(table, "stts"); stts != nullptr && Holds(*stts, 8)) {
        const std::uint64_t count = U32(stts->payload, 4);
        // Entries are 8 bytes each, so a 24-byte payload holds at most (24 - 8) / 8 = 2. Dividing
        // the space avoids multiplying a count taken from the file.
        if (count > (stts->payload.size() - 8) / 8) {
            SetError(error, "the time-to-sample table runs past its box");
            return false;
        }
        // Each entry is a run: a sample count, then a duration per sample, which is skipped. Runs
        // of 299 and 1 add up to 300.
        for (std::uint64_t i = 0; i < count; ++i) track.samples += U32(stts->payload, 8 + i * 8);
    }
    return true;
}

std::optional<Facts> ReadMovie(std::span<const std::uint8_t> moov, std::string* error) {
    std::vector<Box> boxes;
    if (!Children(moov, boxes, error)) return std::nullopt;
    Facts facts;
    const Box* mvhd = Find(boxes, "mvhd");
    if (mvhd == nullptr) {
        SetError(error, "the movie has no header");
        return std::nullopt;
    }
    const bool v1 = Holds(*mvhd, 1) && mvhd->payload[0] == 1;
    // The movie header is needed only through its duration, which ends at byte 32 in version 1 and
    // byte 20 in version 0.
    if (!Holds(*mvhd, v1 ? 32 : 20)) {
        SetError(error, "the movie header is short");
        return std::nullopt;
    }
    const std::uint32_t timescale = U32(mvhd->payload, v1 ? 20 : 12);
    const std::uint64_t duration = v1 ? U64(mvhd->payload, 24) : U32(mvhd->payload, 16);
    // A zero timescale leaves the length unset here, so the picture track can supply it below.
    if (timescale > 0) facts.length = static_cast<double>(duration) / timescale;
    bool picture = false;
    for (const Box& box : boxes) {
        if (std::memcmp(box.type, "trak", 4) != 0) continue;
        Track track;
        if (!ReadTrack(box.payload, track, error)) return std::nullopt;
        // The first video track alone describes the picture; later ones are ignored, even if the
        // first turns out unusable.
        if (track.handler == "vide" && !picture) {
            picture = true;
            facts.width = track.width;
            facts.height = track.height;
            facts.frameCount = track.samples;
            const double seconds = track.timescale > 0 ? static_cast<double>(track.duration) / track.timescale : 0.0;
            // An average over the whole track: 300 samples lasting 153600 units at 15360 per
            // second are 10 seconds, so 30 frames per second.
            if (seconds > 0.0) facts.frameRate = static_cast<double>(track.samples) / seconds;
            if (facts.length <= 0.0) facts.length = seconds;
        } else if (track.handler == "soun") {
            facts.audioTracks.push_back({track.language, track.channels, track.sampleRate});
        }
    }
    // An audio-only file ends here as well, since the size, rate and length must all be positive.
    if (!picture || facts.width <= 0 || facts.height <= 0 || facts.frameRate <= 0.0 || facts.length <= 0.0) {
        SetError(error, "the movie has no readable picture track");
        return std::nullopt;
    }
    return facts;
}

}  // namespace

// Splits the whole buffer first, so a damaged top-level box is refused even when it comes after
// the movie box.
std::optional<Facts> Read(std::span<const std::uint8_t> bytes, std::string* error) {
    std::vector<Box> boxes;
    if (!Children(bytes, boxes, error)) return std::nullopt;
    if (boxes.empty() || std::memcmp(boxes.front().type, "ftyp", 4) != 0) {
        SetError(error, "not an ISO media file (no file type box first)");
        return std::nullopt;
    }
    const Box* moov = Find(boxes, "moov");
    if (moov == nullptr) {
        SetError(error, "the file has no movie box");
        return std::nullopt;
    }
    if (moov->payload.size() > kMaxMovieBoxBytes) {
        SetError(error, "the movie box is too large");
        return std::nullopt;
    }
    return ReadMovie(moov->payload, error);
}

// Reads box headers and seeks over their payloads, so the media data is not loaded. It stops at
// the movie box, and boxes after it are not checked.
std::optional<Facts> ReadFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const std::uint64_t fileSize = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // The size is used only once ec is known to be clear; this overload reports failure through ec
    // and does not throw.
    if (ec || !in) {
        SetError(error, "the file cannot be read");
        return std::nullopt;
    }
    std::uint64_t pos = 0;
    bool first = true;
    while (pos < fileSize) {
        std::uint8_t header[16];
        if (fileSize - pos < 8 || !in.seekg(static_cast<std::streamoff>(pos)) ||
            !in.read(reinterpret_cast<char*>(header), 8)) {
            SetError(error, "a box header runs past the end");
            return std::nullopt;
        }
        // The span views the array itself, so the 8 bytes read later for a 64-bit length show
        // through it.
        const std::span<const std::uint8_t> h(header, sizeof header);
        std::uint64_t size = U32(h, 0);
        std::uint64_t headerSize = 8;
        if (size == 1) {
            if (fileSize - pos < 16 || !in.read(reinterpret_cast<char*>(header + 8), 8)) {
                SetError(error, "a box header runs past the end");
                return std::nullopt;
            }
            size = U64(h, 8);
            headerSize = 16;
        } else if (size == 0) {
            size = fileSize - pos;
        }
        if (size < headerSize || size > fileSize - pos) {
            SetError(error, "a box length runs past the end");
            return std::nullopt;
        }
        if (first && std::memcmp(header + 4, "ftyp", 4) != 0) {
            SetError(error, "not an ISO media file (no file type box first)");
            return std::nullopt;
        }
        first = false;
        if (std::memcmp(header + 4, "moov", 4) == 0) {
            const std::uint64_t payload = size - headerSize;
            // The limit is checked before the buffer is allocated, so a huge length in the file
            // cannot cause a huge allocation.
            if (payload > kMaxMovieBoxBytes) {
                SetError(error, "the movie box is too large");
                return std::nullopt;
            }
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(payload));
            // The stream already stands at the payload, since exactly the 8 or 16 header bytes
            // were consumed.
            if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(payload))) {
                SetError(error, "the movie box cannot be read");
                return std::nullopt;
            }
            return ReadMovie(bytes, error);
        }
        pos += size;
    }
    // An empty file also ends here, because the loop never runs.
    SetError(error, "the file has no movie box");
    return std::nullopt;
}

}  // namespace Engine::Mp4
