// A sound clip: a name, a length in frames ("samples") at a frequency, a
// channel count and its audio data. A clip comes from a sound file (WAV, Ogg
// Vorbis, FLAC) in the built-in resources, in an asset pack or anywhere else
// as bytes; from a JSON descriptor that gives only its shape, whose data is
// silence (long music costs nothing in the repository):
//
//     { "frequency": 48000, "channels": 2, "length": 95.5 }      ("samples" may replace "length")
//
// or from code (Create, then SetData). Short clips are decoded once when they
// load; long ones (or those whose descriptor asks for "Streaming") keep their
// compressed bytes and are decoded as they play, one decoder per voice. The
// audio data can be unloaded and loaded again; the shape stays. Clips are
// assets, shared by everyone who loads the same path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/FieldCodec.h"

namespace Engine {

class AudioDecoder;

class AudioClip : public Object {
public:
    /// Clips whose decoded data would last longer than this stream unless told otherwise.
    static constexpr double kStreamAboveSeconds = 10.0;

    /// Gives a clip's file bytes again (to load its data after an unload).
    using BytesSource = std::function<std::optional<std::string>()>;

    explicit AudioClip(std::string name);
    ~AudioClip() override;

    /// Seconds: samples / frequency.
    float length() const;
    /// Frames per channel.
    int samples() const { return static_cast<int>(m_Samples); }
    int channels() const { return m_Channels; }
    int frequency() const { return m_Frequency; }
    AudioClipLoadType loadType() const { return m_LoadType; }
    AudioDataLoadState loadState() const { return m_LoadState; }
    /// True for a clip whose data is silence by design (a descriptor).
    bool isSilent() const { return m_Kind == DataKind::Silent; }
    /// The resource path it was loaded from; empty for other clips.
    const std::string& resourcePath() const { return m_ResourcePath; }

    /// Loads the audio data (again); true when it is loaded afterwards.
    bool LoadAudioData();
    /// Lets the audio data go; the shape stays. Voices playing it keep what they hold.
    bool UnloadAudioData();

    /// Copies interleaved samples into the clip from frame `offsetSamples`
    /// (clips decoded in memory or made by Create); false when out of range.
    bool SetData(std::span<const float> data, int offsetSamples);
    /// Copies interleaved samples out, from frame `offsetSamples`; false when out of range.
    bool GetData(std::span<float> data, int offsetSamples) const;

    /// Bytes of audio data this clip holds now (decoded samples and compressed bytes).
    std::size_t audioDataBytes() const { return m_HeldBytes; }
    /// Bytes of audio data every clip holds together (for memory counters).
    static std::size_t TotalAudioDataBytes();

    // ---- making clips -----------------------------------------------------
    /// A clip of silence of the given shape, loaded, whose data SetData fills.
    /// Null (logged) for a shape beyond the decoder's limits.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    /// A clip from a sound file's bytes; `formatHint` is the file's extension
    /// or format name ("ogg", ".wav"; empty: found from the bytes). `reload`
    /// gives the bytes again after an unload (without it a decoded clip
    /// cannot load again). Null, with a logged error naming the clip, when
    /// the bytes are unreadable.
    static std::shared_ptr<AudioClip> LoadFromBytes(std::string name, std::string bytes, std::string_view formatHint,
                                                    BytesSource reload = {},
                                                    std::optional<AudioClipLoadType> loadType = std::nullopt);
    /// A silent clip from a descriptor; null (logged under `where`) when its shape is bad.
    static std::shared_ptr<AudioClip> FromDescriptor(const nlohmann::json& descriptor, std::string name,
                                                     std::string_view where);
    /// The clip of a resource path: a sound file or a descriptor. Each path
    /// is read once while the clip is in use. Null when there is no such
    /// resource (silently: callers probe paths) and when it is unreadable
    /// (with an error naming the resource, logged once per path).
    static std::shared_ptr<AudioClip> LoadAsset(std::string_view resourcePath);
    /// The name the asset catalog knows this type by.
    static constexpr std::string_view AssetTypeName() { return "AudioClip"; }
    /// Whether a JSON document is a clip descriptor.
    static bool IsDescriptor(const nlohmann::json& json);
    /// Forgets the loaded paths and the failures (engine reset).
    static void UnloadAll();

    /// Reads a clip's frames for one voice: in-memory data directly, a
    /// streaming clip through a decoder of its own over a window of frames.
    class Reader {
    public:
        explicit Reader(const AudioClip& clip);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        /// The interleaved frames from `frame` on: a pointer to that frame and
        /// how many frames follow it in memory (at least 1; `frame` must lie
        /// inside the clip). Silence once the data is gone or broke off.
        const float* Frames(std::int64_t frame, std::int64_t& available);

    private:
        const float* Silence(std::int64_t frame, std::int64_t& available);
        bool Refill(std::int64_t frame);

        std::string m_ClipName;
        std::int64_t m_Samples = 0;
        int m_Channels = 1;
        std::shared_ptr<std::vector<float>> m_Pcm;  // in-memory data, shared with the clip
        std::unique_ptr<AudioDecoder> m_Decoder;    // streaming clips
        std::vector<float> m_Window;                // decoded frames of a streaming clip
        std::int64_t m_WindowStart = 0;
        std::int64_t m_WindowEnd = 0;
        bool m_Broken = false;  // the stream failed: silence from there on
    };

private:
    enum class DataKind { Silent, Pcm, Compressed };

    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes, std::string_view formatHint,
                                                BytesSource reload, std::optional<AudioClipLoadType> loadType,
                                                std::string* error);
    bool Decode(std::shared_ptr<const std::string> bytes, std::string* error);
    void SetHeldBytes();

    DataKind m_Kind = DataKind::Silent;
    std::int64_t m_Samples = 0;
    int m_Channels = 1;
    int m_Frequency = 44100;
    AudioClipLoadType m_LoadType = AudioClipLoadType::DecompressOnLoad;
    AudioDataLoadState m_LoadState = AudioDataLoadState::Unloaded;
    std::shared_ptr<std::vector<float>> m_Pcm;        // decoded interleaved samples
    std::shared_ptr<const std::string> m_Compressed;  // the file's bytes, for streaming clips
    std::string m_FormatHint;
    BytesSource m_Reload;
    std::string m_ResourcePath;
    std::size_t m_HeldBytes = 0;
};

/// A clip as a serialized field: null, a clip resource path or
/// {"resource": path}; written as the path. Copies share the clip.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<AudioClip>& out, ReadContext& context);
    static nlohmann::json Write(const std::shared_ptr<AudioClip>& value, WriteContext& context);
    static void Copy(const std::shared_ptr<AudioClip>& from, std::shared_ptr<AudioClip>& to, CopyContext&) {
        to = from;
    }
};

}  // namespace Engine
