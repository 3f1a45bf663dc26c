/*
 * Decodes the pictures and sound of an ISO media file with the FFmpeg libraries, called through
 * the table that Media::Library() returns. Opening reads the container's facts, checks the
 * library, opens a Demuxer over an Input and lets OpenPicture set up the codec. DecodeFrame then
 * decodes on or seeks, DecodeUpTo takes frames out while SendPacket feeds packets in, and Convert
 * fills the picture. State carries the position from call to call without a lock, and a later
 * DecodeFrame may overwrite the picture an earlier one returned. DecodeSound uses a demuxer of its
 * own, so it leaves the picture's position alone.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/video/MediaLibrary.h"
#include "engine/video/Mp4Reader.h"

namespace Engine::Media {

namespace {

constexpr int kIoBufferBytes = 32 * 1024;
// The decoders a clip may need; anything else in a file is refused before a codec opens.
constexpr const char* kCodecWhitelist = "h264,mpeg4,aac,mp3,mp3float,pcm_s16le,pcm_s16be,pcm_f32le";
// These are the names that one FFmpeg demuxer goes by, the one Demuxer::Open asks for as "mp4".
constexpr const char* kFormatWhitelist = "mov,mp4,m4a,3gp,3g2,mj2";

void SetReason(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

/// Where the bytes come from: a buffer in memory or a file read as it goes.
/// Reads stop at the end; seeks outside the bytes fail.
class Input {
public:
    virtual ~Input() = default;
    virtual int Read(std::uint8_t* into, int size) = 0;
    virtual std::int64_t size() const = 0;
    // The library's seek callback. AVSEEK_FORCE is a hint that may be or-ed into whence, so it is
    // masked off first, and AVSEEK_SIZE asks for the length without moving.
    std::int64_t Seek(std::int64_t offset, int whence) {
        std::int64_t to = 0;
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE:
                return size();
            case SEEK_SET:
                to = offset;
                break;
            case SEEK_CUR:
                to = m_Position + offset;
                break;
            case SEEK_END:
                to = size() + offset;
                break;
            default:
                return AVERROR(EINVAL);
        }
        // The end itself is a valid position; the next Read there reports the end of the file.
        if (to < 0 || to > size()) return AVERROR(EINVAL);
        if (!MoveTo(to)) return AVERROR(EIO);
        // Set only after MoveTo succeeds, so a refused seek leaves the recorded position as it
        // was.
        m_Position = to;
        return to;
    }

protected:
    virtual bool MoveTo(std::int64_t position) = 0;
    std::int64_t m_Position = 0;
};

class MemoryInput final : public Input {
public:
    explicit MemoryInput(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : m_Bytes(std::move(bytes)) {}
    int Read(std::uint8_t* into, int size) override {
        // Never negative, because Seek keeps the position within the bytes and Read advances by no
        // more than what is left.
        const std::int64_t left = this->size() - m_Position;
        const int n = static_cast<int>(std::min<std::int64_t>(left, std::max(0, size)));
        // The library expects AVERROR_EOF at the end; a count of 0 does not mean the end to it.
        if (n <= 0) return AVERROR_EOF;
        std::memcpy(into, m_Bytes->data() + m_Position, static_cast<std::size_t>(n));
        m_Position += n;
        return n;
    }
    std::int64_t size() const override { return static_cast<std::int64_t>(m_Bytes->size()); }

private:
    // There is nothing to move: Read takes its address from m_Position, which Seek sets.
    bool MoveTo(std::int64_t) override { return true; }
    std::shared_ptr<const std::vector<std::uint8_t>> m_Bytes;
};

class FileInput final : public Input {
public:
    // The size comes from the caller, measured once, so bytes added to the file later are not
    // read.
    FileInput(const std::filesystem::path& file, std::int64_t size) : m_In(file, std::ios::binary), m_Size(size) {}
    bool good() const { return m_In.good(); }
    int Read(std::uint8_t* into, int size) override {
        const std::int64_t left = m_Size - m_Position;
        const int n = static_cast<int>(std::min<std::int64_t>(left, std::max(0, size)));
        if (n <= 0) return AVERROR_EOF;
        m_In.read(reinterpret_cast<char*>(into), n);
        const auto got = static_cast<int>(m_In.gcount());
        // No bytes before the measured end, for example because the file has shrunk, is an error
        // and not an ordinary end. A read that is merely short still hands over what it got.
        if (got <= 0) {
            m_In.clear();
            return AVERROR(EIO);
        }
        m_Position += got;
        return got;
    }
    std::int64_t size() const override { return m_Size; }

private:
    bool MoveTo(std::int64_t position) override {
        // An earlier short read leaves the fail flag set, and seekg does nothing on a failed
        // stream, so the flags are cleared first.
        m_In.clear();
        m_In.seekg(position);
        return m_In.good();
    }
    std::ifstream m_In;
    std::int64_t m_Size;
};

// The cast back from void* relies on Demuxer::Open handing over an Input pointer rather than a
// pointer to a derived class.
int ReadPacket(void* opaque, std::uint8_t* into, int size) { return static_cast<Input*>(opaque)->Read(into, size); }
std::int64_t SeekInput(void* opaque, std::int64_t offset, int whence) {
    return static_cast<Input*>(opaque)->Seek(offset, whence);
}

/// An opened container over its own input.
struct Demuxer {
    std::unique_ptr<Input> input;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;

    // The order matters: the container reads through io, and io through input, so the container is
    // closed first. With custom input, closing does not free io. The buffer is freed through
    // io->buffer because the library may have replaced the one allocated in Open. The input member
    // goes last, after this body has run.
    ~Demuxer() {
        const Media::Functions& f = Media::Library();
        if (!f.ok()) return;
        if (format) f.closeInput(&format);
        if (io) {
            f.free(io->buffer);
            f.avioFree(&io);
        }
    }

    bool Open(std::unique_ptr<Input> from, std::string* error) {
        const Media::Functions& f = Media::Library();
        input = std::move(from);
        auto* buffer = static_cast<unsigned char*>(f.malloc(kIoBufferBytes));
        if (buffer) io = f.avioAlloc(buffer, kIoBufferBytes, 0, input.get(), &ReadPacket, nullptr, &SeekInput);
        if (!io) {
            // Until avioAlloc succeeds the buffer belongs to this method; after that the
            // destructor frees it. A null buffer may be passed here.
            f.free(buffer);
            SetReason(error, "out of memory for the media input");
            return false;
        }
        format = f.allocFormat();
        if (!format) {
            SetReason(error, "out of memory for the media container");
            return false;
        }
        // Set before openInput, so that the library reads through the Input and opens no file by
        // name; hence the null name below.
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVDictionary* options = nullptr;
        // The lists must be in place before findStreamInfo, which may open decoders itself to
        // probe the streams.
        f.dictSet(&options, "codec_whitelist", kCodecWhitelist, 0);
        f.dictSet(&options, "format_whitelist", kFormatWhitelist, 0);
        // Naming the format skips detection by content. Entries the open does not use stay in the
        // dictionary, so it is freed on success and failure alike.
        int result = f.openInput(&format, nullptr, f.findInputFormat("mp4"), &options);
        f.dictFree(&options);
        if (result < 0) {
            format = nullptr;  // freed by the failed open
            SetReason(error, "the media container does not open: " + Media::ErrorText(result));
            return false;
        }
        result = f.findStreamInfo(format, nullptr);
        if (result < 0) {
            SetReason(error, "the media streams cannot be read: " + Media::ErrorText(result));
            return false;
        }
        return true;
    }

    /// The index of the n-th stream of a kind, -1 for none.
    int Stream(AVMediaType kind, int nth) const {
        // Only matching streams count down nth: with streams picture, sound, sound, asking for
        // sound 1 gives index 2. Cover art is stored as a video stream with a single picture, so
        // it is passed over.
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVStream* stream = format->streams[i];
            if (stream->codecpar->codec_type != kind || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
            if (nth-- == 0) return static_cast<int>(i);
        }
        return -1;
    }
};

// The library's free functions take the address of a pointer and set it to null, so this and the
// two deleters below pass a local copy.
struct CodecContextDeleter {
    void operator()(AVCodecContext* context) const {
        AVCodecContext* c = context;
        Media::Library().freeContext(&c);
    }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const {
        AVFrame* f = frame;
        Media::Library().frameFree(&f);
    }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const {
        AVPacket* p = packet;
        Media::Library().packetFree(&p);
    }
};
using CodecContext = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;

// Checked on the codec's id before OpenCodec, so a codec that is not wanted gets a clear reason.
bool IsPictureCodec(AVCodecID id) { return id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_MPEG4; }
bool IsSoundCodec(AVCodecID id) {
    return id == AV_CODEC_ID_AAC || id == AV_CODEC_ID_MP3 || id == AV_CODEC_ID_PCM_S16LE ||
           id == AV_CODEC_ID_PCM_S16BE || id == AV_CODEC_ID_PCM_F32LE;
}

// Makes a codec context for one stream. On failure the smart pointer frees the half-made context,
// so a caller gets an open codec or null.
CodecContext OpenCodec(const AVStream* stream, std::string* error) {
    const Media::Functions& f = Media::Library();
    const AVCodec* codec = f.findDecoder(stream->codecpar->codec_id);
    if (!codec) {
        SetReason(error, "there is no decoder for the media's codec");
        return nullptr;
    }
    CodecContext context(f.allocContext(codec));
    if (!context) {
        SetReason(error, "out of memory for the decoder");
        return nullptr;
    }
    int result = f.parametersToContext(context.get(), stream->codecpar);
    if (result >= 0) {
        // Must be set before the open, which is where the codec sets up its threads.
        context->thread_count = 1;
        result = f.open(context.get(), codec, nullptr);
    }
    if (result < 0) {
        SetReason(error, "the decoder does not open: " + Media::ErrorText(result));
        return nullptr;
    }
    return context;
}

}  // namespace

}  // namespace Engine::Media

namespace Engine {

using Media::SetReason;

struct VideoDecoder::State {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // the source: bytes, else the file
    std::filesystem::path file;
    std::int64_t fileSize = 0;
    Mp4::Facts facts;

    Media::Demuxer demuxer;
    int stream = -1;
    Media::CodecContext codec;
    Media::Frame frame;     // the frame last received from the decoder
    Media::Frame incoming;  // the frame being received
    Media::Packet packet;
    SwsContext* scaler = nullptr;
    int width = 0;
    int height = 0;
    double rate = 0.0;
    std::int64_t start = 0;  // the stream's first time stamp
    AVRational timeBase{1, 1};
    std::int64_t decoded = -1;       // the index of `frame`, -1 for none since the last seek
    bool draining = false;           // the last packet has been sent
    // Differs from `shown` when the media ends early: with 100 frames listed and 99 decoded,
    // asking for frame 99 shows frame 98.
    std::int64_t asked = -1;         // the frame last asked for
    std::int64_t shown = -1;         // the frame the picture shows
    std::vector<std::uint8_t> rgba;  // the converted frame, the top row first
    std::vector<Color32> picture;

    ~State() {
        if (scaler) Media::Library().swsFree(scaler);
    }

    // Each call gives a fresh input with its own position, so DecodeSound can read the same source
    // independently.
    std::unique_ptr<Media::Input> NewInput(std::string* error) const {
        if (bytes) return std::make_unique<Media::MemoryInput>(bytes);
        auto input = std::make_unique<Media::FileInput>(file, fileSize);
        if (!input->good()) {
            SetReason(error, "the media file cannot be read");
            return nullptr;
        }
        return input;
    }

    // With start 0, a time base of 1/90000 and rate 30, time stamp 45000 is 0.5 seconds and gives
    // frame 15; TimestampOf turns 15 back into 45000. Rounding absorbs stamps that lie slightly
    // off the frame grid.
    std::int64_t IndexOf(std::int64_t timestamp) const {
        const double seconds = static_cast<double>(timestamp - start) * timeBase.num / timeBase.den;
        return std::llround(seconds * rate);
    }
    std::int64_t TimestampOf(std::int64_t index) const {
        return start + std::llround(static_cast<double>(index) / rate * timeBase.den / timeBase.num);
    }

    /// Receives frames until one at or past `target`, or the end; false with a reason on a failure.
    bool DecodeUpTo(std::int64_t target, std::string* error) {
        const Media::Functions& f = Media::Library();
        while (decoded < target) {
            // Frames are taken out before anything is put in: one packet may lead to no frame or
            // to several, and the decoder itself says through EAGAIN when it needs more.
            int result = f.receiveFrame(codec.get(), incoming.get());
            if (result == 0) {
                // The scaler and the buffers in Convert are sized from width and height, so a
                // frame of another size cannot be taken.
                if (incoming->width != width || incoming->height != height) {
                    f.frameUnref(incoming.get());
                    SetReason(error, "a frame of the media changes the picture's size");
                    return false;
                }
                std::int64_t stamp = incoming->best_effort_timestamp;
                if (stamp == AV_NOPTS_VALUE) stamp = incoming->pts;
                // The library clears the frame it is given on every receive, even one that yields
                // nothing. Receiving into `incoming` and swapping on success keeps the last good
                // picture in `frame`.
                std::swap(frame, incoming);
                f.frameUnref(incoming.get());
                // The index always grows, so the loop ends even with repeated or missing stamps:
                // at frame 4, a stamp that also maps to 4 counts as 5. After a seek `decoded` is
                // -1, so the first frame's stamp sets the index.
                decoded = stamp == AV_NOPTS_VALUE ? decoded + 1 : std::max(decoded + 1, IndexOf(stamp));
                continue;
            }
            if (result == AVERROR_EOF) {
                // The end: the last frame stands, unless the file ends well before its frames do.
                const auto lastListed = static_cast<std::int64_t>(facts.frameCount) - 1;
                // With 100 frames listed, asking for frame 99 accepts an end after 98 but fails
                // after 97. Asking for 50 fails if the end comes before 50. With at most one frame
                // listed this passes with nothing decoded, which DecodeFrame checks for.
                if (decoded < std::min(target, lastListed - 1)) {
                    SetReason(error, "the media ends after frame " + std::to_string(decoded) + " of " +
                                         std::to_string(facts.frameCount) + ": the file is cut short");
                    return false;
                }
                return true;
            }
            if (result != AVERROR(EAGAIN)) {
                SetReason(error, "a frame of the media fails to decode: " + Media::ErrorText(result));
                return false;
            }
            if (!SendPacket(error)) return false;
        }
        return true;
    }

    // Feeds the decoder one packet of the picture stream, dropping those of other streams on the
    // way, or signals the end once. Called when the decoder has asked for input.
    bool SendPacket(std::string* error) {
        const Media::Functions& f = Media::Library();
        for (;;) {
            const int read = f.readFrame(demuxer.format, packet.get());
            if (read < 0) {
                if (read != AVERROR_EOF) {
                    SetReason(error, "the media file cannot be read on: " + Media::ErrorText(read));
                    return false;
                }
                // A decoder told of the end should give frames or AVERROR_EOF. If it asks for
                // input again, stopping here prevents an endless loop.
                if (draining) {
                    SetReason(error, "the media decoder wants more than the file holds");
                    return false;
                }
                draining = true;
                // A null packet starts draining: the decoder gives out the frames it held back for
                // reordering, without which the last ones would be lost.
                f.sendPacket(codec.get(), nullptr);
                return true;
            }
            if (packet->stream_index != stream) {
                f.packetUnref(packet.get());
                continue;
            }
            const int sent = f.sendPacket(codec.get(), packet.get());
            // Released whatever the result, since the decoder keeps its own reference to the data
            // it needs.
            f.packetUnref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                SetReason(error, "a frame of the media fails to decode: " + Media::ErrorText(sent));
                return false;
            }
            return true;
        }
    }

    // Lands on a key frame at or before the target, as other frames need earlier ones to decode;
    // DecodeUpTo then runs forward to the target. The flush drops frames of the old position and
    // lets a drained codec take packets again.
    void Seek(std::int64_t target) {
        const Media::Functions& f = Media::Library();
        f.seekFrame(demuxer.format, stream, TimestampOf(target), AVSEEK_FLAG_BACKWARD);
        f.flushBuffers(codec.get());
        decoded = -1;
        draining = false;
    }

    bool Convert(std::string* error) {
        const Media::Functions& f = Media::Library();
        // The old scaler is handed in and may be reused or replaced, so the result must be stored
        // back; it is the one the destructor frees.
        scaler = f.swsContext(scaler, width, height, static_cast<AVPixelFormat>(frame->format), width, height,
                              AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (!scaler) {
            SetReason(error, "the media's picture format cannot be converted");
            return false;
        }
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        rgba.resize(row * static_cast<std::size_t>(height));
        // The library works with arrays of four planes; RGBA is packed, so only the first is used.
        std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {static_cast<int>(row), 0, 0, 0};
        // The return value is the number of rows written, and anything short of the full height is
        // a failure.
        if (f.swsScale(scaler, frame->data, frame->linesize, 0, height, planes, strides) != height) {
            SetReason(error, "the media's picture does not convert");
            return false;
        }
        std::vector<Color32> next(static_cast<std::size_t>(width) * height);
        // The rows are turned over, because the picture is stored with its bottom row first: at
        // height 720, row 0 of `rgba` goes to row 719. The swap comes after the copy, so a failed
        // conversion leaves the old picture whole.
        for (int y = 0; y < height; ++y)
            std::memcpy(next.data() + static_cast<std::size_t>(height - 1 - y) * width,
                        rgba.data() + static_cast<std::size_t>(y) * row, row);
        picture.swap(next);
        return true;
    }
};

static_assert(sizeof(Color32) == 4, "a picture row is copied as RGBA bytes");

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : m(std::move(state)) {}
// Defined here because State is complete only in this file, and the unique_ptr needs the full type
// to delete it.
VideoDecoder::~VideoDecoder() = default;

namespace {
bool LibraryReady(std::string* error) {
    const Media::Functions& f = Media::Library();
    if (!f.ok()) SetReason(error, f.failure);
    return f.ok();
}
}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                                 std::string* error) {
    if (!bytes) {
        SetReason(error, "there are no media bytes");
        return nullptr;
    }
    // Parsed before the pointer is moved into the state, and before the library is needed, so a
    // damaged container fails first.
    auto facts = Mp4::Read(*bytes, error);
    if (!facts || !LibraryReady(error)) return nullptr;
    auto state = std::make_unique<State>();
    state->bytes = std::move(bytes);
    state->facts = std::move(*facts);
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(std::move(state)));
    // The chain stops at the first step that fails, with that step's reason. The decoder is then
    // destroyed on return, which frees whatever had been opened.
    return decoder->m->demuxer.Open(decoder->m->NewInput(error), error) && decoder->OpenPicture(error)
               ? std::move(decoder)
               : nullptr;
}

std::unique_ptr<VideoDecoder> VideoDecoder::OpenFile(const std::filesystem::path& file, std::string* error) {
    auto facts = Mp4::ReadFile(file, error);
    if (!facts || !LibraryReady(error)) return nullptr;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        SetReason(error, "the media file cannot be read");
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->file = file;
    state->fileSize = static_cast<std::int64_t>(size);
    state->facts = std::move(*facts);
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(std::move(state)));
    auto input = decoder->m->NewInput(error);
    // Unlike bytes in memory, a file can fail to open, so the input is tested before the demuxer
    // takes it.
    return input && decoder->m->demuxer.Open(std::move(input), error) && decoder->OpenPicture(error)
               ? std::move(decoder)
               : nullptr;
}

bool VideoDecoder::OpenPicture(std::string* error) {
    State& s = *m;
    s.stream = s.demuxer.Stream(AVMEDIA_TYPE_VIDEO, 0);
    if (s.stream < 0) {
        SetReason(error, "the media has no picture stream");
        return false;
    }
    const AVStream* stream = s.demuxer.format->streams[s.stream];
    const AVCodecParameters* parameters = stream->codecpar;
    if (!Media::IsPictureCodec(parameters->codec_id)) {
        SetReason(error, "the media's picture codec is not one a clip may use");
        return false;
    }
    // Tested before the codec opens, so an oversized picture costs no frame memory. The product is
    // taken in 64 bits so that it cannot overflow int.
    if (parameters->width <= 0 || parameters->height <= 0 || parameters->width > kMaxWidth ||
        parameters->height > kMaxHeight ||
        static_cast<std::int64_t>(parameters->width) * parameters->height > kMaxPixels) {
        SetReason(error, "the media's picture size " + std::to_string(parameters->width) + " x " +
                             std::to_string(parameters->height) + " is beyond the picture caps");
        return false;
    }
    s.codec = Media::OpenCodec(stream, error);
    if (!s.codec) return false;
    const Media::Functions& f = Media::Library();
    s.frame.reset(f.frameAlloc());
    s.incoming.reset(f.frameAlloc());
    s.packet.reset(f.packetAlloc());
    if (!s.frame || !s.incoming || !s.packet) {
        SetReason(error, "out of memory for the decoder's frames");
        return false;
    }
    s.width = parameters->width;
    s.height = parameters->height;
    // IndexOf and TimestampOf each divide by one half of the time base, so neither half may be
    // zero.
    s.timeBase = stream->time_base.num > 0 && stream->time_base.den > 0 ? stream->time_base : AVRational{1, 1};
    s.start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // TimestampOf divides by the rate, so a file that gives none is taken as 30 frames a second.
    s.rate = s.facts.frameRate > 0.0 ? s.facts.frameRate : 30.0;
    return true;
}

int VideoDecoder::width() const { return m->width; }
int VideoDecoder::height() const { return m->height; }
double VideoDecoder::frameRate() const { return m->rate; }
std::uint64_t VideoDecoder::frameCount() const { return m->facts.frameCount; }
int VideoDecoder::audioTrackCount() const { return static_cast<int>(m->facts.audioTracks.size()); }
std::int64_t VideoDecoder::pictureFrame() const { return m->shown; }

const std::vector<Color32>* VideoDecoder::DecodeFrame(std::int64_t index, std::string* error) {
    State& s = *m;
    // A frame count of 0 is treated as 1, which keeps the clamp's range valid. A negative index
    // then gives the first frame, one past the end the last.
    const auto last = static_cast<std::int64_t>(std::max<std::uint64_t>(1, s.facts.frameCount)) - 1;
    const std::int64_t target = std::clamp<std::int64_t>(index, 0, last);
    // Compared with the frame asked for, not the one shown, so asking again for a last frame that
    // the media lacks does not decode again.
    if (target == s.asked && s.shown >= 0) return &s.picture;
    // A short way ahead it is enough to decode on, and a target equal to `decoded` is already in
    // `frame`. Going back, jumping far ahead or starting out needs a seek.
    const bool decodeOn = s.decoded >= 0 && target >= s.decoded && target - s.decoded <= kDecodeOnFrames;
    if (!decodeOn) s.Seek(target);
    std::string reason;
    if (!s.DecodeUpTo(target, &reason)) {
        // Clearing `asked` as well keeps the shortcut above from returning the old picture as if
        // this request had worked.
        s.asked = -1;
        s.decoded = -1;  // the next frame seeks afresh
        SetReason(error, reason);
        return nullptr;
    }
    // Possible only when the facts list at most one frame, as DecodeUpTo reports the other early
    // ends itself.
    if (s.decoded < 0) {
        SetReason(error, "no frame of the media decodes");
        return nullptr;
    }
    // If decoding did not move past the frame on show, as at an early end, the picture is already
    // right and the conversion is skipped.
    if (s.decoded != s.shown || s.asked < 0 || s.shown < 0) {
        if (!s.Convert(error)) return nullptr;
        s.shown = s.decoded;
    }
    s.asked = target;
    return &s.picture;
}

bool VideoDecoder::DecodeSound(int track, Sound& sound, std::string* error) {
    const Media::Functions& f = Media::Library();
    Media::Demuxer demuxer;
    if (!demuxer.Open(m->NewInput(error), error)) return false;
    const int index = demuxer.Stream(AVMEDIA_TYPE_AUDIO, track);
    if (index < 0) {
        SetReason(error, "the media has no sound track " + std::to_string(track));
        return false;
    }
    const AVStream* stream = demuxer.format->streams[index];
    if (!Media::IsSoundCodec(stream->codecpar->codec_id)) {
        SetReason(error, "the media's sound codec is not one a clip may use");
        return false;
    }
    Media::CodecContext codec = Media::OpenCodec(stream, error);
    if (!codec) return false;
    Media::Frame frame(f.frameAlloc());
    Media::Packet packet(f.packetAlloc());
    if (!frame || !packet) {
        SetReason(error, "out of memory for the decoder's frames");
        return false;
    }
    // Filled locally and moved out at the end, so the caller's sound is unchanged on failure.
    Sound out;
    bool draining = false;
    std::size_t cap = 0;
    for (;;) {
        const int result = f.receiveFrame(codec.get(), frame.get());
        if (result == AVERROR_EOF) break;
        if (result == AVERROR(EAGAIN)) {
            // Once drained, a decoder that still asks for input has nothing more to give, so the
            // sound decoded so far is the result.
            if (draining) break;
            const int read = f.readFrame(demuxer.format, packet.get());
            if (read < 0) {
                draining = true;
                f.sendPacket(codec.get(), nullptr);
                continue;
            }
            if (packet->stream_index == index) f.sendPacket(codec.get(), packet.get());
            f.packetUnref(packet.get());
            continue;
        }
        if (result < 0) {
            SetReason(error, "the media's sound fails to decode: " + Media::ErrorText(result));
            return false;
        }
        const int channels = frame->ch_layout.nb_channels;
        // The first frame settles the channels and rate for the whole track.
        if (out.channels == 0) {
            if (channels < 1 || channels > 16 || frame->sample_rate < 1 || frame->sample_rate > 768000) {
                SetReason(error, "the media's sound has impossible channels or rate");
                return false;
            }
            out.channels = channels;
            out.sampleRate = frame->sample_rate;
            // Counts single values over all channels: each second of stereo at 48000 Hz adds 96000
            // to the cap.
            cap = static_cast<std::size_t>(kMaxSoundSeconds * out.sampleRate) * static_cast<std::size_t>(channels);
        }
        // The samples form one interleaved run with a single rate, so a change midway could not be
        // expressed.
        if (channels != out.channels || frame->sample_rate != out.sampleRate) {
            SetReason(error, "the media's sound changes its channels or rate");
            return false;
        }
        const auto samples = static_cast<std::size_t>(std::max(0, frame->nb_samples));
        // Tested before the frame is appended, so the buffer does not grow past the cap.
        if (out.samples.size() + samples * channels > cap) {
            SetReason(error, "the media's sound is longer than a clip may be");
            return false;
        }
        const auto format = static_cast<AVSampleFormat>(frame->format);
        const bool planar = format == AV_SAMPLE_FMT_FLTP || format == AV_SAMPLE_FMT_S16P ||
                            format == AV_SAMPLE_FMT_S32P || format == AV_SAMPLE_FMT_DBLP || format == AV_SAMPLE_FMT_U8P;
        auto sampleAt = [&](std::size_t i, int c) -> float {
            // Planar formats keep a plane for each channel, and extended_data reaches them all
            // even beyond the eight that data holds. Packed formats interleave in one plane: in
            // stereo, sample 10 of channel 1 is at 21.
            const std::uint8_t* plane = planar ? frame->extended_data[c] : frame->extended_data[0];
            const std::size_t at = planar ? i : i * channels + c;
            switch (format) {
                case AV_SAMPLE_FMT_FLT:
                case AV_SAMPLE_FMT_FLTP:
                    return reinterpret_cast<const float*>(plane)[at];
                case AV_SAMPLE_FMT_DBL:
                case AV_SAMPLE_FMT_DBLP:
                    return static_cast<float>(reinterpret_cast<const double*>(plane)[at]);
                case AV_SAMPLE_FMT_S16:
                case AV_SAMPLE_FMT_S16P:
                    // Scaled by the size of the negative range: -32768 gives -1 and 16384 gives
                    // 0.5.
                    return reinterpret_cast<const std::int16_t*>(plane)[at] / 32768.0f;
                case AV_SAMPLE_FMT_S32:
                case AV_SAMPLE_FMT_S32P:
                    return static_cast<float>(reinterpret_cast<const std::int32_t*>(plane)[at] / 2147483648.0);
                default:
                    // Unsigned 8-bit samples, packed or planar, with silence at 128: 192 gives
                    // 0.5. The formats refused below do not get here, because the check runs
                    // before the first call.
                    return (plane[at] - 128) / 128.0f;
            }
        };
        if (format == AV_SAMPLE_FMT_NONE || format == AV_SAMPLE_FMT_S64 || format == AV_SAMPLE_FMT_S64P) {
            SetReason(error, "the media's sound has a sample format that is not read");
            return false;
        }
        // Writes interleaved order whatever the source's layout. The clamp matters for float
        // formats, whose values may go beyond 1.
        for (std::size_t i = 0; i < samples; ++i)
            for (int c = 0; c < channels; ++c) out.samples.push_back(std::clamp(sampleAt(i, c), -1.0f, 1.0f));
        f.frameUnref(frame.get());
    }
    // Still 0 when not one frame was decoded, which is told apart here from a track with sound.
    if (out.channels == 0) {
        SetReason(error, "the media's sound track " + std::to_string(track) + " holds no sound");
        return false;
    }
    sound = std::move(out);
    return true;
}

}  // namespace Engine
