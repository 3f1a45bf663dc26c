// Decodes the pictures and sounds of an ISO media file (".mp4") through the
// media libraries (engine/video/MediaLibrary.h, opened at the first decode).
// The container's boxes are checked by engine/video/Mp4Reader.h before the
// libraries see a byte, and every read goes through this decoder's own input,
// which never reads past the bytes or the file. Only the MP4 container is
// opened, and only the codecs a clip ships with (H.264 or MPEG-4 pictures;
// AAC, MP3 or PCM sound); a picture beyond the caps is refused. A frame is
// asked for by its index: a frame a little ahead decodes on from the last
// one, any other seeks to the key frame before it and decodes on from there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace Engine {

class VideoDecoder {
public:
    /// The largest picture decoded.
    static constexpr int kMaxWidth = 4096;
    static constexpr int kMaxHeight = 4096;
    static constexpr std::int64_t kMaxPixels = 4096ll * 2304;
    /// The most sound decoded for one track, in seconds.
    static constexpr double kMaxSoundSeconds = 600.0;
    /// Frames ahead of the last decoded one that decode on without a seek.
    static constexpr std::int64_t kDecodeOnFrames = 48;

    /// A decoder of the file's bytes (shared, not copied); null with the reason in `error`.
    static std::unique_ptr<VideoDecoder> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                              std::string* error = nullptr);
    /// A decoder of a file on disk, read as it goes; null with the reason in `error`.
    static std::unique_ptr<VideoDecoder> OpenFile(const std::filesystem::path& file, std::string* error = nullptr);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    double frameRate() const;
    std::uint64_t frameCount() const;
    /// The sound tracks, in the file's order.
    int audioTrackCount() const;

    /// The picture of frame `index` (clamped to the frames): width x height
    /// pixels, the bottom row first as textures hold them, valid until the
    /// next call. Null, with the reason in `error`, when the frame cannot be
    /// decoded (the picture of the last good frame is kept). A frame past
    /// the last decodable one gives the last.
    const std::vector<Color32>* DecodeFrame(std::int64_t index, std::string* error = nullptr);
    /// The frame the picture shows (-1 for none yet).
    std::int64_t pictureFrame() const;

    /// The whole sound of a track as interleaved samples in [-1, 1]; false
    /// with the reason in `error`.
    struct Sound {
        std::vector<float> samples;
        int channels = 0;
        int sampleRate = 0;
    };
    bool DecodeSound(int track, Sound& sound, std::string* error = nullptr);

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    bool OpenPicture(std::string* error);
    std::unique_ptr<State> m;
};

}  // namespace Engine
