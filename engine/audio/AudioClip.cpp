/*
 * Keeps a sound in one of three forms: a bare shape that plays as silence, decoded floats, or a
 * file's bytes decoded while playing. LoadAsset sends a path to FromDescriptor or FromBytes, and
 * FromBytes ends in Decode, which sets the shape and the data together. Playback goes through a
 * Reader, which takes the shape and a share of the data when it is built, so a later load or
 * unload of the clip does not reach it. A cache of weak references by path and a running byte
 * total are shared by the whole process.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"

namespace Engine {

namespace {

// Frames decoded per refill of a streaming window, and also the longest run of silence handed out
// at once.
constexpr std::int64_t kAudioClipStreamWindowFrames = 4096;

// The sum of m_HeldBytes over the living clips. SetHeldBytes and the destructor are the places
// that change it, and both take off exactly what the clip added before.
std::atomic<std::size_t>& AudioClipTotalBytes() {
    static std::atomic<std::size_t> s_Total{0};
    return s_Total;
}

struct AudioClipCache {
    // Weak, so the cache does not keep a clip alive: once the last user lets go, the next
    // LoadAsset reads the file again.
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> loaded;  // by root and path
    std::set<std::string, std::less<>> failed;                            // paths that did not load
};

AudioClipCache& AudioClipStatics() {
    static AudioClipCache s_Cache;
    // A function static, so the reset hook is registered once, on the first use of the cache.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.AudioClip", [] { AudioClip::UnloadAll(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Cache;
}

// Checks a shape before a clip is built from it, for Create and FromDescriptor. The first broken
// rule ends the check and gives the text in error, which may be null.
bool AudioClipShapeIsSane(std::int64_t samples, int channels, int frequency, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (channels < 1 || channels > AudioDecoder::kMaxChannels)
        return fail(Tamsel::Format("{0} channels (1 to {1} are allowed)", channels, AudioDecoder::kMaxChannels));
    if (frequency < AudioDecoder::kMinSampleRate || frequency > AudioDecoder::kMaxSampleRate)
        return fail(Tamsel::Format("a frequency of {0} Hz ({1} to {2} are allowed)", frequency,
                                   AudioDecoder::kMinSampleRate, AudioDecoder::kMaxSampleRate));
    if (samples <= 0) return fail("no samples");
    // Runs after the frequency check, so the division uses a rate inside the allowed range. It is
    // done in floating point, so a fraction of a second over the limit is not rounded away.
    if (static_cast<double>(samples) / frequency > AudioDecoder::kMaxSeconds)
        return fail(Tamsel::Format("a length beyond {0} seconds", AudioDecoder::kMaxSeconds));
    return true;
}

// Keeps the extension: "Sfx/boom.wav" gives "boom.wav". A path ending in a slash has no file name,
// so the whole path serves instead.
std::string AudioClipNameOf(std::string_view path) {
    std::string name = std::filesystem::path(std::string(path)).filename().string();
    return name.empty() ? std::string(path) : name;
}

}  // namespace

// ---- the clip ------------------------------------------------------------------

AudioClip::AudioClip(std::string name) : Object(std::move(name)) {}

// Gives back this clip's share of the total; without it the counter would grow with every clip
// that is destroyed.
AudioClip::~AudioClip() { AudioClipTotalBytes() -= m_HeldBytes; }

float AudioClip::length() const {
    return m_Frequency > 0 ? static_cast<float>(static_cast<double>(m_Samples) / m_Frequency) : 0.0f;
}

std::size_t AudioClip::TotalAudioDataBytes() { return AudioClipTotalBytes().load(); }

// Must run after each change to which buffers the clip holds. It replaces the old contribution
// with the new one: a clip going from 4000 bytes to 0 takes 4000 off the total. One second of
// decoded stereo at 48000 Hz counts as 96000 floats, or 384000 bytes with four-byte floats.
void AudioClip::SetHeldBytes() {
    std::size_t bytes = 0;
    if (m_Pcm) bytes += m_Pcm->size() * sizeof(float);
    if (m_Compressed) bytes += m_Compressed->size();
    AudioClipTotalBytes() -= m_HeldBytes;
    AudioClipTotalBytes() += bytes;
    m_HeldBytes = bytes;
}

// Fills the clip according to m_LoadType, which must be set beforehand. The clip's fields are
// written after the decoder has succeeded, so a failure leaves the shape, data and kind as they
// were; setting the Failed state is left to LoadAudioData.
bool AudioClip::Decode(std::shared_ptr<const std::string> bytes, std::string* error) {
    if (m_LoadType == AudioClipLoadType::DecompressOnLoad) {
        auto pcm = std::make_shared<std::vector<float>>();
        AudioStreamInfo info;
        if (!AudioDecoder::DecodeAll(std::move(bytes), m_FormatHint, *pcm, info, error)) return false;
        m_Samples = info.frames;
        m_Channels = info.channels;
        m_Frequency = info.sampleRate;
        // The buffer is replaced, not overwritten, so a Reader that shares the previous one keeps
        // valid samples.
        m_Pcm = std::move(pcm);
        m_Compressed.reset();
        m_Kind = DataKind::Pcm;
    } else {
        // Opened to prove that the bytes are readable and to learn the shape, then dropped at the
        // end of the branch. The bytes are passed as a shared copy here because the clip takes
        // them over below.
        auto decoder = AudioDecoder::Open(bytes, m_FormatHint, error);
        if (!decoder) return false;
        m_Samples = decoder->info().frames;
        m_Channels = decoder->info().channels;
        m_Frequency = decoder->info().sampleRate;
        m_Compressed = std::move(bytes);
        m_Pcm.reset();
        m_Kind = DataKind::Compressed;
    }
    m_LoadState = AudioDataLoadState::Loaded;
    SetHeldBytes();
    return true;
}

bool AudioClip::LoadAudioData() {
    if (m_LoadState == AudioDataLoadState::Loaded) return true;
    // Silence has no bytes to fetch, so a change of state is enough.
    if (m_Kind == DataKind::Silent) {
        m_LoadState = AudioDataLoadState::Loaded;
        return true;
    }
    std::optional<std::string> bytes;
    // Without a reload source the load fails here. That includes a clip made by Create once
    // SetData has given it samples and they were unloaded.
    if (m_Reload) bytes = m_Reload();
    if (!bytes) {
        m_LoadState = AudioDataLoadState::Failed;
        Debug::LogError(Tamsel::Format("AudioClip '{0}': its audio data cannot be read again.", name()));
        return false;
    }
    std::string error;
    if (!Decode(std::make_shared<const std::string>(std::move(*bytes)), &error)) {
        m_LoadState = AudioDataLoadState::Failed;
        Debug::LogError(Tamsel::Format("AudioClip '{0}': the audio data did not load: {1}.", name(), error));
        return false;
    }
    return true;
}

bool AudioClip::UnloadAudioData() {
    // m_Kind stays as it is, so LoadAudioData still knows that there is data to read again. The
    // byte total drops at once, even while a Reader holds on to the decoded samples.
    if (m_Kind != DataKind::Silent) {
        m_Pcm.reset();
        m_Compressed.reset();
        SetHeldBytes();
    }
    m_LoadState = AudioDataLoadState::Unloaded;
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    // A loaded descriptor clip meets this condition too and gets a full buffer of zeros. A Reader
    // built before this moment has no buffer to share and stays silent; one built afterwards sees
    // later SetData calls, since they write into the same vector.
    if (m_Kind == DataKind::Silent && m_LoadState == AudioDataLoadState::Loaded) {
        // A clip made by Create: its data comes to life with the first samples.
        m_Pcm = std::make_shared<std::vector<float>>(static_cast<std::size_t>(m_Samples) * m_Channels, 0.0f);
        m_Kind = DataKind::Pcm;
        SetHeldBytes();
    }
    // Streaming and unloaded clips have no m_Pcm and are refused. The data must hold whole frames:
    // 5 floats do not fit a stereo clip.
    if (!m_Pcm || offsetSamples < 0 || data.size() % static_cast<std::size_t>(m_Channels) != 0) return false;
    // Frames become floats here: offset 100 in a stereo clip starts at float 200.
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * m_Channels;
    if (start + data.size() > m_Pcm->size()) return false;
    std::copy(data.begin(), data.end(), m_Pcm->begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

// Range errors give false, while a clip in range whose data is silent or unloaded gives true and
// zeros. A stream that breaks off midway also ends in zeros with true.
bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0 || data.size() % static_cast<std::size_t>(m_Channels) != 0) return false;
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * m_Channels;
    if (start + data.size() > static_cast<std::size_t>(m_Samples) * m_Channels) return false;
    if (m_Kind == DataKind::Pcm && m_Pcm) {
        std::copy_n(m_Pcm->begin() + static_cast<std::ptrdiff_t>(start), data.size(), data.begin());
        return true;
    }
    if (m_Kind == DataKind::Compressed && m_Compressed) {
        // A private Reader, so copying out does not move the position of any voice.
        Reader reader(*this);
        std::size_t done = 0;
        // Takes one window per pass. Reading all 10000 frames of a clip gives runs of 4096, 4096
        // and 1808. Frames reports at least one frame, so done grows on each pass and the loop
        // ends.
        while (done < data.size()) {
            std::int64_t available = 0;
            const float* frames =
                reader.Frames(offsetSamples + static_cast<std::int64_t>(done / m_Channels), available);
            const std::size_t n = std::min(data.size() - done, static_cast<std::size_t>(available) * m_Channels);
            std::copy_n(frames, n, data.begin() + static_cast<std::ptrdiff_t>(done));
            done += n;
        }
        return true;
    }
    std::fill(data.begin(), data.end(), 0.0f);
    return true;
}

// ---- making clips ----------------------------------------------------------------

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    std::string error;
    if (!AudioClipShapeIsSane(lengthSamples, channels, frequency, &error)) {
        Debug::LogError(Tamsel::Format("AudioClip '{0}' was not made: {1}.", name, error));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->m_Samples = lengthSamples;
    clip->m_Channels = channels;
    clip->m_Frequency = frequency;
    // m_Kind keeps its default, Silent, so no sample memory is taken until SetData needs it.
    clip->m_LoadState = AudioDataLoadState::Loaded;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes, std::string_view formatHint,
                                                BytesSource reload, std::optional<AudioClipLoadType> loadType,
                                                std::string* error) {
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    // A first opening finds the duration, which is needed to choose the load type before Decode
    // does the real work.
    auto decoder = AudioDecoder::Open(shared, formatHint, error);
    if (!decoder) return nullptr;
    const AudioStreamInfo info = decoder->info();
    decoder.reset();
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->m_FormatHint = std::string(formatHint);
    clip->m_Reload = std::move(reload);
    const double seconds = static_cast<double>(info.frames) / info.sampleRate;
    // A caller's choice wins over the duration. The limit itself still decodes at once: at 48000
    // Hz, 480000 frames are exactly 10 seconds and are decompressed, while 480001 frames stream.
    clip->m_LoadType = loadType.value_or(seconds > kStreamAboveSeconds ? AudioClipLoadType::Streaming
                                                                       : AudioClipLoadType::DecompressOnLoad);
    if (!clip->Decode(std::move(shared), error)) return nullptr;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromBytes(std::string name, std::string bytes, std::string_view formatHint,
                                                    BytesSource reload, std::optional<AudioClipLoadType> loadType) {
    std::string error;
    // Copied because name is moved into FromBytes before the message can need it.
    const std::string shown = name;
    auto clip = FromBytes(std::move(name), std::move(bytes), formatHint, std::move(reload), loadType, &error);
    if (!clip) Debug::LogError(Tamsel::Format("AudioClip '{0}' is unreadable: {1}.", shown, error));
    return clip;
}

// Looks at which keys are present, not at their types; FromDescriptor checks those and logs what
// is wrong.
bool AudioClip::IsDescriptor(const nlohmann::json& json) {
    return json.is_object() && json.contains("frequency") && json.contains("channels") &&
           (json.contains("length") || json.contains("samples"));
}

std::shared_ptr<AudioClip> AudioClip::FromDescriptor(const nlohmann::json& descriptor, std::string name,
                                                     std::string_view where) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        Debug::LogError(Tamsel::Format("AudioClip '{0}': the descriptor is unusable: {1}.", where, why));
        return nullptr;
    };
    if (!IsDescriptor(descriptor)) return fail("it needs \"frequency\", \"channels\" and \"length\" or \"samples\"");
    const auto& frequency = descriptor["frequency"];
    const auto& channels = descriptor["channels"];
    if (!frequency.is_number_integer() || !channels.is_number_integer())
        return fail("\"frequency\" and \"channels\" must be whole numbers");
    std::int64_t samples = 0;
    // When both are given, "samples" wins and "length" is not read.
    if (auto it = descriptor.find("samples"); it != descriptor.end()) {
        if (!it->is_number_integer()) return fail("\"samples\" must be a whole number");
        samples = it->get<std::int64_t>();
    } else {
        const auto& length = descriptor["length"];
        if (!length.is_number()) return fail("\"length\" must be a number of seconds");
        const double seconds = length.get<double>();
        if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > AudioDecoder::kMaxSeconds)
            return fail(Tamsel::Format("a length of {0} seconds", seconds));
        // Rounds to the nearest frame: 95.5 seconds at 48000 Hz are 4584000 frames.
        samples = static_cast<std::int64_t>(std::llround(seconds * frequency.get<double>()));
    }
    const std::int64_t rate = frequency.get<std::int64_t>();
    const std::int64_t count = channels.get<std::int64_t>();
    std::string error;
    // The upper limits are compared in 64 bits before the casts to int, where 4294967298 channels
    // would turn into 2. If one of them fails, the shape check has not run and error is empty,
    // hence the general message.
    if (rate > AudioDecoder::kMaxSampleRate || count > AudioDecoder::kMaxChannels ||
        !AudioClipShapeIsSane(samples, static_cast<int>(count), static_cast<int>(rate), &error))
        return fail(error.empty() ? std::string("its shape is beyond the limits") : error);
    if (auto it = descriptor.find("name"); it != descriptor.end() && it->is_string()) name = it->get<std::string>();
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->m_Samples = samples;
    clip->m_Channels = static_cast<int>(count);
    clip->m_Frequency = static_cast<int>(rate);
    clip->m_LoadState = AudioDataLoadState::Loaded;
    // A text that names no load type is ignored and the default stays.
    if (auto it = descriptor.find("loadType"); it != descriptor.end() && it->is_string())
        if (auto type = EnumTryParse<AudioClipLoadType>(it->get<std::string>())) clip->m_LoadType = *type;
    return clip;
}

// Looks for a living clip first, then for a remembered failure, and goes to the disk last. The
// clip or the failure is recorded under the same key, so a broken file is read and reported once
// until UnloadAll.
std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view resourcePath) {
    auto& cache = AudioClipStatics();
    // The root is part of the key, so the same path under another resources folder is a different
    // clip.
    const std::string key = Resources::Root().generic_string() + "|" + std::string(resourcePath);
    if (auto it = cache.loaded.find(key); it != cache.loaded.end())
        if (auto clip = it->second.lock()) return clip;
    if (cache.failed.count(key)) return nullptr;
    if (!FileUtil::IsSafeRelativePath(resourcePath)) return nullptr;
    const auto file = Resources::Resolve(resourcePath);
    // Not entered in the failed set, so a file that appears later is found.
    if (!file) return nullptr;  // nothing there: callers probe several paths
    std::shared_ptr<AudioClip> clip;
    const std::string extension = file->extension().string();
    if (extension == ".json") {
        if (auto json = Resources::LoadJson(resourcePath))
            clip = FromDescriptor(*json, AudioClipNameOf(resourcePath), resourcePath);
    } else if (auto bytes = FileUtil::ReadAll(*file)) {
        // Captured by value in the reload function, which outlives this call as part of the clip.
        const std::filesystem::path where = *file;
        std::string error;
        clip = FromBytes(
            AudioClipNameOf(resourcePath), std::move(*bytes), extension, [where] { return FileUtil::ReadAll(where); },
            std::nullopt, &error);
        if (!clip)
            Debug::LogError(Tamsel::Format("AudioClip: the resource '{0}' is unreadable: {1}.", resourcePath, error));
    } else {
        Debug::LogError(Tamsel::Format("AudioClip: the resource '{0}' cannot be read.", resourcePath));
    }
    if (!clip) {
        // Reached for an unreadable file and for a bad descriptor alike.
        cache.failed.insert(key);
        return nullptr;
    }
    clip->m_ResourcePath = std::string(resourcePath);
    cache.loaded[key] = clip;
    return clip;
}

// Clips in use live on, but loading their path again makes a second, separate clip.
void AudioClip::UnloadAll() {
    auto& cache = AudioClipStatics();
    cache.loaded.clear();
    cache.failed.clear();
}

// ---- reading frames ----------------------------------------------------------------

AudioClip::Reader::Reader(const AudioClip& clip)
    : m_ClipName(clip.name()), m_Samples(clip.m_Samples), m_Channels(clip.m_Channels) {
    // Shares ownership, so the samples outlive an unload of the clip for as long as this Reader
    // exists.
    if (clip.m_Kind == DataKind::Pcm) m_Pcm = clip.m_Pcm;
    if (clip.m_Kind == DataKind::Compressed && clip.m_Compressed) {
        std::string error;
        m_Decoder = AudioDecoder::Open(clip.m_Compressed, clip.m_FormatHint, &error);
        if (!m_Decoder) {
            m_Broken = true;
            Debug::LogError(Tamsel::Format("AudioClip '{0}': the stream cannot be opened: {1}.", m_ClipName, error));
        }
    }
}

AudioClip::Reader::~Reader() = default;

const float* AudioClip::Reader::Silence(std::int64_t frame, std::int64_t& available) {
    // Sized for the largest channel count, so one buffer serves clips of every allowed shape.
    static const std::vector<float> s_Zeros(
        static_cast<std::size_t>(kAudioClipStreamWindowFrames) * AudioDecoder::kMaxChannels, 0.0f);
    // Stops at the clip's end: at frame 9000 of 10000 it offers 1000 frames. The lower bound of 1
    // keeps callers that loop on the count moving.
    available = std::max<std::int64_t>(1, std::min(kAudioClipStreamWindowFrames, m_Samples - frame));
    return s_Zeros.data();
}

// Moves the window so that it starts at the given frame. False means that the seek failed or that
// fewer frames came than the clip's length promises.
bool AudioClip::Reader::Refill(std::int64_t frame) {
    const std::size_t channels = static_cast<std::size_t>(m_Channels);
    // One frame more than a refill reads, to leave room for the frame carried over. The size is
    // the same on each call, so the old contents survive the resize for the copy below.
    m_Window.resize(static_cast<std::size_t>(kAudioClipStreamWindowFrames + 1) * channels);
    std::size_t kept = 0;
    // With a window of 0 to 4096 and frame 4095, that frame moves to the front and 4096 new ones
    // follow, which makes the window 4095 to 8191. The decoder already stands at 4096, so no seek
    // is needed.
    if (frame == m_WindowEnd - 1 && m_WindowEnd > m_WindowStart) {
        // Going on in order: the last frame stays as the first, for interpolation.
        std::copy_n(m_Window.begin() + static_cast<std::ptrdiff_t>((m_WindowEnd - 1 - m_WindowStart) * channels),
                    channels, m_Window.begin());
        kept = 1;
    } else if (!m_Decoder->Seek(frame)) {
        return false;
    }
    const std::int64_t want =
        std::min(kAudioClipStreamWindowFrames, m_Samples - frame - static_cast<std::int64_t>(kept));
    const std::int64_t got = m_Decoder->Read(m_Window.data() + kept * channels, want);
    m_WindowStart = frame;
    m_WindowEnd = frame + static_cast<std::int64_t>(kept) + got;
    return got == want && m_WindowEnd > frame;
}

const float* AudioClip::Reader::Frames(std::int64_t frame, std::int64_t& available) {
    // A frame before the start reads the first one, and a frame past the end reads the last.
    frame = std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(0, m_Samples - 1));
    if (m_Pcm) {
        available = m_Samples - frame;
        return m_Pcm->data() + static_cast<std::size_t>(frame) * m_Channels;
    }
    if (!m_Decoder || m_Broken) return Silence(frame, available);
    const bool inside = frame >= m_WindowStart && frame < m_WindowEnd;
    // Also refills when the frame is the last one in the window but not in the clip, so a caller
    // that interpolates finds the next frame right behind it. At the clip's true end a single
    // frame is returned.
    if (!inside || (frame + 1 >= m_WindowEnd && m_WindowEnd < m_Samples)) {
        if (!Refill(frame)) {
            // Stays set for the life of this Reader, so the error is logged once and the decoder
            // is not tried again.
            m_Broken = true;
            Debug::LogError(Tamsel::Format("AudioClip '{0}': the stream broke off near frame {1}; the rest is silent.",
                                           m_ClipName, frame));
            return Silence(frame, available);
        }
    }
    // The pointer leads into the window and holds until the next refill overwrites it.
    available = m_WindowEnd - frame;
    return m_Window.data() + static_cast<std::size_t>(frame - m_WindowStart) * m_Channels;
}

// ---- as a field --------------------------------------------------------------------

namespace {
// The loader is LoadAsset, so fields that name the same path share one clip while it is in use.
const ResourceReferenceKind<AudioClip> kClipReference{.expected = "a clip resource path ({\"resource\": path}) or null",
                                                      .missing = "no clip at ",
                                                      .load = &AudioClip::LoadAsset};
}  // namespace

bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& json, std::shared_ptr<AudioClip>& out,
                                                  ReadContext& context) {
    return ResourceReferenceCodec<AudioClip>::Read(json, out, context, kClipReference);
}

nlohmann::json FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& value, WriteContext&) {
    // A clip made in code or from loose bytes has no path to refer to, so it is written as null
    // and its samples are not saved.
    if (!value || value->resourcePath().empty()) return nullptr;
    return ResourceReference::Write(value->resourcePath());
}

}  // namespace Engine
