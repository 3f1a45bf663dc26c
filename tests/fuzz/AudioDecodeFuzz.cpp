// Sound file decoding. The first byte picks the format hint the bytes come
// with; the rest is the file. Any bytes open within the header limits or
// are refused with a reason; what opens decodes whole to exactly the frames
// its header gives, or is refused, and reading it in steps, seeking back
// included, gives the same samples as decoding it whole.
#include <array>
#include <cstring>

#include "engine/audio/AudioDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Engine::AudioDecoder;

constexpr std::array<const char*, 5> kAudioDecodeHints = {"", "wav", "ogg", "flac", "mp3"};
// Frames read per step when streaming, and the longest sound read again in
// steps (the header limits allow an hour, which would only slow the fuzzer).
constexpr std::int64_t kAudioDecodeStep = 1000;
constexpr std::int64_t kAudioDecodeMaxSteppedFrames = 1 << 20;

bool SameSamples(const float* a, const float* b, std::size_t count) {
    return std::memcmp(a, b, count * sizeof(float)) == 0;  // bit for bit (NaNs included)
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    if (size == 0) return 0;
    const char* hint = kAudioDecodeHints[data[0] % kAudioDecodeHints.size()];
    auto bytes = std::make_shared<const std::string>(FuzzTesting::Text(data + 1, size - 1));
    std::string error;
    const std::unique_ptr<AudioDecoder> decoder = AudioDecoder::Open(bytes, hint, &error);
    if (!decoder) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const Engine::AudioStreamInfo info = decoder->info();
    FUZZ_CHECK(info.format != Engine::AudioFileFormat::Unknown);
    FUZZ_CHECK(info.channels >= 1 && info.channels <= AudioDecoder::kMaxChannels);
    FUZZ_CHECK(info.sampleRate >= AudioDecoder::kMinSampleRate && info.sampleRate <= AudioDecoder::kMaxSampleRate);
    FUZZ_CHECK(info.frames > 0 && static_cast<double>(info.frames) / info.sampleRate <= AudioDecoder::kMaxSeconds);

    std::vector<float> whole;
    Engine::AudioStreamInfo decodedInfo;
    error.clear();
    const bool decoded = AudioDecoder::DecodeAll(bytes, hint, whole, decodedInfo, &error);
    if (!decoded) {
        FUZZ_CHECK(!error.empty() && whole.empty());
        return 0;
    }
    const auto channels = static_cast<std::size_t>(info.channels);
    FUZZ_CHECK(decodedInfo.frames == info.frames && decodedInfo.channels == info.channels);
    FUZZ_CHECK(whole.size() == static_cast<std::size_t>(info.frames) * channels);
    if (info.frames > kAudioDecodeMaxSteppedFrames) return 0;

    // In steps: the same samples, then the first step again after seeking back.
    std::vector<float> step(static_cast<std::size_t>(kAudioDecodeStep) * channels);
    std::int64_t at = 0;
    while (at < info.frames) {
        const std::int64_t read = decoder->Read(step.data(), kAudioDecodeStep);
        FUZZ_CHECK(read >= 0 && read <= kAudioDecodeStep && at + read <= info.frames);
        if (read == 0) break;
        FUZZ_CHECK(
            SameSamples(step.data(), whole.data() + at * info.channels, static_cast<std::size_t>(read) * channels));
        at += read;
    }
    FUZZ_CHECK(at == info.frames && decoder->position() == info.frames);
    FUZZ_CHECK(decoder->Read(step.data(), kAudioDecodeStep) == 0);
    if (decoder->Seek(0)) {
        const std::int64_t read = decoder->Read(step.data(), kAudioDecodeStep);
        FUZZ_CHECK(read == std::min(kAudioDecodeStep, info.frames));
        FUZZ_CHECK(SameSamples(step.data(), whole.data(), static_cast<std::size_t>(read) * channels));
    }
    return 0;
}
