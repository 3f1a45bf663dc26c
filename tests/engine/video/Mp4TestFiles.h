// Small ISO media files built box by box for the video tests: a movie
// header, one picture track and any number of sound tracks with their
// languages. Only the boxes the container reader looks at are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VideoTesting {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
inline void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}
inline Bytes Box(const char* type, const Bytes& payload) {
    Bytes b;
    Put32(b, static_cast<std::uint32_t>(payload.size() + 8));
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}
inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

struct SoundTrack {
    std::string language;
    int channels;
    int sampleRate;
};

/// A track: media header (time scale, duration, language), handler and a
/// sample table with one sample entry and the time-to-sample table.
inline Bytes Track(const char* handler, std::uint32_t timescale, std::uint32_t duration, const std::string& language,
                   const Bytes& sampleEntry, std::uint32_t samples, std::uint32_t delta) {
    Bytes mdhd(4, 0);
    Put32(mdhd, 0);
    Put32(mdhd, 0);
    Put32(mdhd, timescale);
    Put32(mdhd, duration);
    std::uint16_t packed = 0;
    for (char c : language) packed = static_cast<std::uint16_t>((packed << 5) | ((c - 0x60) & 0x1F));
    Put16(mdhd, packed);
    Put16(mdhd, 0);
    Bytes hdlr(8, 0);
    hdlr.insert(hdlr.end(), handler, handler + 4);
    hdlr.resize(hdlr.size() + 13, 0);
    Bytes stsd(4, 0);
    Put32(stsd, 1);
    stsd.insert(stsd.end(), sampleEntry.begin(), sampleEntry.end());
    Bytes stts(4, 0);
    Put32(stts, 1);
    Put32(stts, samples);
    Put32(stts, delta);
    const Bytes stbl = Box("stbl", Join({Box("stsd", stsd), Box("stts", stts)}));
    return Box("trak", Box("mdia", Join({Box("mdhd", mdhd), Box("hdlr", hdlr), Box("minf", stbl)})));
}

/// A movie of `seconds` at `fps` of w x h with the sound tracks.
inline Bytes Movie(double seconds, int fps, int w, int h, const std::vector<SoundTrack>& sounds = {}) {
    const std::uint32_t timescale = 1000;
    Bytes mvhd(4, 0);
    Put32(mvhd, 0);
    Put32(mvhd, 0);
    Put32(mvhd, timescale);
    Put32(mvhd, static_cast<std::uint32_t>(seconds * timescale));
    mvhd.resize(mvhd.size() + 80, 0);
    Bytes visual(24, 0);
    Put16(visual, static_cast<std::uint16_t>(w));
    Put16(visual, static_cast<std::uint16_t>(h));
    visual.resize(78, 0);
    const auto frames = static_cast<std::uint32_t>(seconds * fps);
    const std::uint32_t videoScale = static_cast<std::uint32_t>(fps) * 512;
    Bytes moov =
        Join({Box("mvhd", mvhd), Track("vide", videoScale, frames * 512, "und", Box("avc1", visual), frames, 512)});
    for (const SoundTrack& s : sounds) {
        Bytes audio(16, 0);
        Put16(audio, static_cast<std::uint16_t>(s.channels));
        Put16(audio, 16);
        Put32(audio, 0);
        Put32(audio, static_cast<std::uint32_t>(s.sampleRate) << 16);
        const auto rate = static_cast<std::uint32_t>(s.sampleRate);
        moov = Join({moov, Track("soun", rate, static_cast<std::uint32_t>(seconds * rate), s.language,
                                 Box("mp4a", audio), static_cast<std::uint32_t>(seconds * rate / 1024), 1024)});
    }
    Bytes ftyp;
    ftyp.insert(ftyp.end(), {'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm'});
    return Join({Box("ftyp", ftyp), Box("mdat", Bytes(32, 0)), Box("moov", moov)});
}

}  // namespace VideoTesting
